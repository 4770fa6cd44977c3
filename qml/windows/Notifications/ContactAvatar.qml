import QtQuick 2.15
import Vantre 1.0 as Vantre
import "qrc:/controls"
import "NotificationSession.js" as S

// The other party's picture with a presence dot; without one, or while the
// lists show no photos (Show Profile Photos), the initials the contact list
// shows for them.
Item {
    id: avatar
    property var source: null
    width: ZPalette.unit * 10
    height: width

    readonly property var photos: (typeof profilePictureHelper !== "undefined") ? profilePictureHelper : null
    readonly property bool showPhoto: photos !== null && photos.showProfilePictures
    readonly property string picture: S.text(source, "contactPicture")
    readonly property string name: S.partyName(source)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.darker(ZPalette.disabledBackground, 1.08)
        visible: image.size.width === 0

        ZLabel {
            objectName: "partyInitials"
            anchors.centerIn: parent
            text: S.initials(avatar.name)
            // A picture, drawn of letters: the title says whose.
            Accessible.ignored: true
            color: ZPalette.mutedText
            font.pixelSize: Math.round(avatar.height * 0.4)
            font.weight: Font.Bold
        }
    }

    // Read as the lists read it (a file of this machine only), and not at
    // all while the photos are off.
    Vantre.Pixmap {
        id: image
        objectName: "partyPicture"
        anchors.centerIn: parent
        pixmap: avatar.showPhoto && avatar.picture !== "" ? avatar.photos.picture(avatar.picture)
                                                          : undefined
        maxSize: Qt.size(avatar.width, avatar.height)
        crop: true
        width: size.width
        height: size.height
    }

    Image {
        objectName: "partyPresenceIcon"
        width: ZPalette.unit * 3
        height: width
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: S.text(avatar.source, "presenceIcon")
        visible: status === Image.Ready
    }
}
