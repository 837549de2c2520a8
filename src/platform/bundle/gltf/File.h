#pragma once

#include <QByteArray>

#include <tiny_gltf.h>

#include <span>

/// The reader behind Bundle::read. tinygltf parses but trusts much of what it finds, so every index, range
/// and number goes through a check here. A failed check throws, and never beyond Bundle::read.
namespace velk::bundle::gltf {

void require(bool condition, const char* otherwise);

template <class Item>
const Item& at(const std::vector<Item>& items, int index)
{
    require(index >= 0 && size_t(index) < items.size(), "an index is out of range");
    return items[index];
}

/// Refuses what is not a number, or is so large that sums and products of it would not be.
float checked(double number);

/// How much of something a file may still hold.
class Budget {
public:
    Budget(size_t amount, const char* whenSpent) : m_left(amount), m_whenSpent(whenSpent) {}

    void spend(size_t amount);

private:
    size_t m_left;
    const char* m_whenSpent;
};

/// Images are left undecoded; one that a data URI holds keeps its bytes in its `image`.
tinygltf::Model parse(const QByteArray& bytes);

std::span<const unsigned char> bytesOfView(const tinygltf::Model& file, int view);
/// The PNG or JPEG that the image holds, in a buffer view or a data URI.
std::span<const unsigned char> bytesOfImage(const tinygltf::Model& file, int image);

} // namespace velk::bundle::gltf
