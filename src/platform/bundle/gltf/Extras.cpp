/*
 * Reads the optional settings that a node carries as free JSON. Looking up a key gives another
 * Extras, absent when the key or its parent is, so lookups chain without tests and the fallback is
 * applied only at the end. The value is borrowed from the parsed model, which must outlive it.
 */
#include "platform/bundle/gltf/Extras.h"

namespace velk::bundle::gltf {

Extras Extras::operator[](const char* key) const
{
    return m_value && m_value->Has(key) ? Extras(m_value->Get(key)) : Extras();
}

bool Extras::flag() const
{
    return m_value && m_value->IsBool() ? m_value->Get<bool>() : number(0) != 0;
}

float Extras::number(float fallback) const
{
    require(!m_value || m_value->IsNumber(), "an extra is not a number");
    return m_value ? checked(m_value->GetNumberAsDouble()) : fallback;
}

QString Extras::string(const QString& fallback) const
{
    require(!m_value || isString(), "an extra is not a text");
    return m_value ? QString::fromStdString(m_value->Get<std::string>()) : fallback;
}

QColor Extras::color(const QColor& fallback) const
{
    if (!m_value)
        return fallback;
    // Bundles are read on the main thread and on the worker.
    thread_local const QRegularExpression form("^#([[:xdigit:]]{6})([[:xdigit:]]{2})?$");
    const QRegularExpressionMatch match = form.match(string());
    require(match.hasMatch(), "an extra is not a colour");
    // Qt wants alpha first: "#ff000080" becomes "#80ff0000". Without alpha the second group adds
    // nothing and the colour is opaque.
    return QColor('#' + match.captured(2) + match.captured(1));
}

QSizeF Extras::size(QSizeF fallback) const
{
    const QSizeF result = m_value ? QSizeF(element(0, 2), element(1, 2)) : fallback;
    // The fallback is tested too, so passing an empty one makes the size compulsory.
    require(!result.isEmpty(), "a size is missing or empty");
    return result;
}

QVector3D Extras::vector(QVector3D fallback) const
{
    return m_value ? QVector3D(element(0, 3), element(1, 3), element(2, 3)) : fallback;
}

world::Text Extras::text() const
{
    const Extras& self = *this;
    const QSizeF box = self["box"].size({});
    // A box 10 high gives a size of 8 by default.
    const float em = self["size"].number(0.8 * box.height());
    require(em > 0, "a text has no size");
    const QString align = self["align"].string();
    return {
        .value = self["value"].string(),
        .box = box,
        .size = em,
        .color = self["color"].color(Qt::black),
        .align = align == "left" ? Qt::AlignLeft : (align == "right" ? Qt::AlignRight : Qt::AlignHCenter),
        .serif = self["font"].string() == "serif",
        .bold = self["bold"].flag(),
    };
}

float Extras::element(int index, size_t count) const
{
    // ArrayLen() is 0 for a value that is no array, so that fails here too. Callers make sure that
    // there is a value.
    require(m_value->ArrayLen() == count, "an extra has the wrong number of components");
    return Extras(m_value->Get(index)).number(0);
}

} // namespace velk::bundle::gltf
