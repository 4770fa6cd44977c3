import QtQuick 2.15
import Vantre 1.0 as Vantre
import "qrc:/controls"
import "../../Notifications/NotificationSession.js" as S

// The room's participants, sorted; a click opens the participant's menu,
// resting on one shows its card. From the keyboard the list is a Tab stop:
// Up and Down move from party to party, the menu key, Shift+F10, Enter or
// Space open the current party's menu under its row, as a reader's press
// does.
Rectangle {
    id: participants
    color: ZPalette.hover
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property var photos: (typeof profilePictureHelper !== "undefined") ? profilePictureHelper : null
    // Show Profile Photos: each party's picture, or its initials, as the
    // contact list shows them.
    readonly property bool showPhotos: photos !== null && photos.showProfilePictures

    ZLabel {
        id: heading
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: ZPalette.unit * 2
        font.weight: Font.Bold
        text: qsTr("Participants") + participants.lc
        // The list below carries the same name.
        Accessible.ignored: true
    }
    ListView {
        id: partyList
        objectName: "participantList"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ZPalette.unit * 2
        clip: true
        model: rootWindow.participants
        activeFocusOnTab: count > 0
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: false
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Participants") + participants.lc

        function openMenu(row) {
            if (!row || row.text === "")
                return;
            rootWindow.hideParticipantMouseOver();
            rootWindow.openMenuFromItem(row);
            rootWindow.showParticipantPopupMenu(row.text);
        }
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))
                    || event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                partyList.openMenu(partyList.currentItem);
                event.accepted = true;
            }
        }
        // The current row stays in view as the arrows move it.
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        delegate: Rectangle {
            id: party
            objectName: "participantRow"
            // The party as shown (the menu and the card look it up by it).
            readonly property string text: model.display !== undefined ? model.display : ""
            width: ListView.view.width
            height: Math.max(nickLabel.implicitHeight, partyAvatar.height) + ZPalette.unit
            color: "transparent"
            border.width: partyList.activeFocus && ListView.isCurrentItem ? ZPalette.focusWidth : 0
            border.color: ZPalette.accent
            // The current row holds the list's focus, so that a reader
            // follows the arrows; its press opens the party's menu.
            focus: ListView.isCurrentItem
            // Read after its name: its rank in the room and its presence
            // ("Owner, Available"), which its card shows.
            readonly property QtObject member: rootWindow.participant(text)
            readonly property string rank: !member ? ""
                : member.affiliation === 4 ? qsTr("Owner") + participants.lc
                : member.affiliation === 3 ? qsTr("Moderator") + participants.lc : ""
            readonly property string presence: member && member.contact
                                               ? Vantre.PresenceState.text(member.contact.presence) : ""
            Accessible.role: Accessible.ListItem
            Accessible.name: text
            Accessible.description: [rank, presence].filter(function(part) { return part !== ""; }).join(", ")
            Accessible.focusable: true
            Accessible.selectable: true
            Accessible.selected: ListView.isCurrentItem
            Accessible.onPressAction: partyList.openMenu(party)
            // A row that takes the keyboard from elsewhere (a reader moved
            // its focus there) becomes the current one, as a click makes it.
            onActiveFocusChanged: if (activeFocus && partyList.currentIndex !== index) partyList.currentIndex = index

            Item {
                id: partyAvatar
                objectName: "participantAvatar"
                visible: participants.showPhotos
                anchors.left: parent.left
                anchors.leftMargin: ZPalette.unit
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? Math.round(ZPalette.controlHeight * 0.9) : 0
                height: width
                readonly property string url: party.member && party.member.contact
                                              ? S.text(party.member.contact, "avatarUrl") : ""
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    visible: partyPicture.size.width === 0
                    color: Qt.darker(ZPalette.disabledBackground, 1.08)
                    ZLabel {
                        anchors.centerIn: parent
                        text: S.initials(party.text)
                        // A picture, drawn of letters: the row's name says whose.
                        Accessible.ignored: true
                        color: ZPalette.mutedText
                        font.pixelSize: Math.round(parent.height * 0.4)
                        font.weight: Font.Bold
                    }
                }
                Vantre.Pixmap {
                    id: partyPicture
                    anchors.centerIn: parent
                    pixmap: partyAvatar.visible && partyAvatar.url !== ""
                            ? participants.photos.picture(partyAvatar.url) : undefined
                    maxSize: Qt.size(partyAvatar.width, partyAvatar.height)
                    crop: true
                    width: size.width
                    height: size.height
                }
            }
            ZLabel {
                id: nickLabel
                anchors.left: partyAvatar.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: ZPalette.unit
                anchors.rightMargin: ZPalette.unit
                elide: Text.ElideRight
                text: party.text
                // The row is named by it.
                Accessible.ignored: true
            }
            // Resting on a party shows its card after a moment.
            Timer {
                id: hoverDelay
                interval: 500
                onTriggered: if (partyMouse.containsMouse)
                                 rootWindow.showParticipantMouseOver(rootWindow.participant(party.text))
            }
            MouseArea {
                id: partyMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.RightButton
                onContainsMouseChanged: {
                    if (containsMouse) {
                        hoverDelay.restart();
                    } else if (hoverDelay.running) {
                        hoverDelay.stop();
                    } else {
                        rootWindow.hideParticipantMouseOver();
                    }
                }
                onClicked: {
                    hoverDelay.stop();
                    rootWindow.hideParticipantMouseOver();
                    partyList.currentIndex = index;
                    rootWindow.showParticipantPopupMenu(party.text);
                }
            }
        }
    }
}
