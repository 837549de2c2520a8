#pragma once

#include "platform/world/Camera.h"

#include <QPointer>

namespace velk {

/// The trophy on stage: one object or, in its place, more than two faces that take turns. It owns none of
/// them, and skips those that are gone.
class Exhibit {
public:
    /// Stands the object, and its faces when there are more than two, in front of `camera`, turned by
    /// `angles` about their own axes.
    void place(world::Node& object, const std::vector<world::Node*>& faces, const world::Camera& camera,
               QVector3D angles);
    /// Makes `scale` the rest scale, and shows the trophy at that size.
    void reveal(QVector3D scale);
    void resetToRest();

    bool hasFaces() const { return nbFaces > 2; }
    /// What turns and zooms: the faces, or else the object.
    std::vector<world::Node*> pieces() const;
    /// The object and its faces.
    std::vector<world::Node*> nodes() const;

    /// Turns about a world axis by the length of `degrees`, replacing each face that turns its back.
    void turn(QVector3D degrees, const world::Camera& camera);
    /// The present size over the rest size.
    float zoom() const;
    void scaleBy(float factor);
    /// Takes the tilt towards rest and the scale towards `scale`, leaving the turn about the vertical.
    void drift(QVector3D scale, float weight);
    /// Forgets which faces have just come in, but for the one that starts at the back.
    void resetPassages();

    QPointer<world::Node> Obj;
    QList<QPointer<world::Node>> ObjFace;
    /// Per face: it has come in, and has not turned towards the camera yet.
    QList<bool> PassageFace;
    int nbFaces = 2;

    // The rest pose
    QQuaternion origineR;
    QVector3D origineS;
    QVector3D origineP;

private:
    void arrangeFaces();
    void swapFaces(QVector3D viewDirection);
    void replaceFace(int leaving);
};

} // namespace velk
