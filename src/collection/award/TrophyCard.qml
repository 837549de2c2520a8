import QtQuick
import velkcup.kit

// A trophy's flat picture, or a cup when it could not be loaded.
Picture {
    id: card

    // Degrees about the card's own right, up and forward axes.
    property vector3d angles

    transform: [
        Rotation { origin.x: card.width / 2; origin.y: card.height / 2; angle: -card.angles.z },
        Rotation { origin.x: card.width / 2; origin.y: card.height / 2; axis { x: 0; y: 1; z: 0 } angle: card.angles.y },
        Rotation { origin.x: card.width / 2; origin.y: card.height / 2; axis { x: 1; y: 0; z: 0 } angle: card.angles.x }
    ]

    Icon { anchors.centerIn: parent; visible: card.empty; glyph: "emoji_events"; size: 120; color: Surface.line }
}
