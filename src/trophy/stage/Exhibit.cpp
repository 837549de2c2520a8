/*
 * Poses, turns and scales the trophy through node pointers it does not own. place() stands the
 * nodes before the camera and records a rest pose, reveal() sizes and shows them, and turn(),
 * scaleBy() and drift() then act on pieces(). With more than two faces, at most two show, back to
 * back, and turn() swaps a hidden one in for the one facing away.
 */
#include "trophy/stage/Exhibit.h"

namespace velk {
namespace {

using world::Node;

constexpr float restTurn = 20;
/// The cosine of the angle to the view direction past which a face has its back turned.
constexpr float swapCosine = -0.9f;
/// A longer turn could carry a face right through the swap angle.
constexpr float longestTurn = 20;

} // namespace

void Exhibit::place(Node& object, const std::vector<Node*>& faces, const world::Camera& camera,
                    QVector3D angles)
{
    Obj = &object;
    ObjFace.clear();
    if (faces.size() > 2)
        std::ranges::copy(faces, std::back_inserter(ObjFace));
    nbFaces = std::max(2, int(ObjFace.size()));
    resetPassages();

    for (Node* node : nodes()) {
        node->setShown(false);
        node->setPosition(camera.forward());
        node->setRotation(camera.rotation());
        node->turnLocally(world::rightAxis, angles.x());
        node->turnLocally(world::upAxis, angles.y());
        node->turnLocally(world::forwardAxis, angles.z());
    }
    // Read after the turns above, so rest is the placed pose with 20 degrees more about the
    // vertical.
    origineR = world::fromEuler(world::toEuler(object.localRotation()) + restTurn * world::upAxis);
    origineS = object.localScale();
    origineP = object.localPosition();
}

void Exhibit::reveal(QVector3D scale)
{
    origineS = scale;
    for (Node* node : nodes())
        node->setLocalScale(scale);
    if (Obj)
        Obj->setShown(!hasFaces());
    arrangeFaces();
}

void Exhibit::resetToRest()
{
    // The shared pose comes first, because arrangeFaces() adds a half turn to whatever pose face 1
    // already has.
    for (Node* node : nodes())
        node->setTransform({origineP, origineR, origineS});
    arrangeFaces();
}

std::vector<Node*> Exhibit::pieces() const
{
    std::vector<Node*> all = nodes();
    if (hasFaces())
        std::erase(all, Obj.data());
    return all;
}

std::vector<Node*> Exhibit::nodes() const
{
    std::vector<Node*> all(ObjFace.begin(), ObjFace.end());
    all.push_back(Obj);
    std::erase(all, nullptr);
    return all;
}

void Exhibit::turn(QVector3D degrees, const world::Camera& camera)
{
    // 50 degrees make 3 steps of about 16.7, each with its own swap check. A zero turn makes no
    // step, so nothing is divided by 0.
    const int steps = int(std::ceil(degrees.length() / longestTurn));
    for (int step = 0; step < steps; ++step) {
        for (Node* piece : pieces())
            piece->turnInWorld(degrees.normalized(), degrees.length() / steps);
        swapFaces(camera.forward());
    }
}

float Exhibit::zoom() const
{
    const std::vector<Node*> all = pieces();
    return all.empty() || origineS.x() == 0 ? 1 : all.front()->localScale().x() / origineS.x();
}

void Exhibit::scaleBy(float factor)
{
    for (Node* piece : pieces())
        piece->setLocalScale(piece->localScale() * factor);
}

void Exhibit::drift(QVector3D scale, float weight)
{
    for (Node* piece : pieces()) {
        const QQuaternion now = piece->localRotation();
        // Only x and z head for rest; w and y are kept. With a weight of 0.25, a scale of 1 on its
        // way to 2 becomes 1.25.
        const QQuaternion upright(now.scalar(), origineR.x(), now.y(), origineR.z());
        piece->setTransform({piece->localPosition(), now + (upright - now) * weight,
                             piece->localScale() + (scale - piece->localScale()) * weight});
    }
}

void Exhibit::resetPassages()
{
    PassageFace.fill(false, nbFaces);
    // Face 1 starts with its back turned and, unmarked, would be replaced at the first turn.
    // nbFaces is at least 2, so the index exists.
    PassageFace[1] = true;
}

void Exhibit::arrangeFaces()
{
    resetPassages();
    for (int index = 0; index < ObjFace.size(); ++index) {
        Node* face = ObjFace[index];
        if (!face)
            continue;
        face->setShown(index < 2);
        if (index == 1)
            face->turnLocally(world::upAxis, 180);
    }
}

void Exhibit::swapFaces(QVector3D viewDirection)
{
    for (int index = 0; index < ObjFace.size(); ++index) {
        const Node* face = ObjFace[index];
        if (!face || !face->isShown())
            continue;
        if (QVector3D::dotProduct(face->forward(), viewDirection) > swapCosine)
            PassageFace[index] = false;
        else if (!PassageFace[index])
            replaceFace(index);
    }
}

void Exhibit::replaceFace(int leaving)
{
    // Starts two ahead, as the next face is usually the other visible one: leaving 0 of 4 tries 2,
    // 3, 0, 1. With no hidden face left, nothing changes.
    for (int ahead = 2; ahead <= nbFaces + 1; ++ahead) {
        const int coming = (leaving + ahead) % nbFaces;
        Node* face = ObjFace[coming];
        if (!face || face->isShown())
            continue;
        // The newcomer takes over a pose past the swap angle, so without this mark swapFaces()
        // would replace it in turn.
        PassageFace[coming] = true;
        ObjFace[leaving]->setShown(false);
        face->setRotation(ObjFace[leaving]->rotation());
        face->setShown(true);
        return;
    }
}

} // namespace velk
