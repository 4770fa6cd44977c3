import QtQuick 2.15
import "qrc:/controls"

// The contacts by group, and the search's matches (the directory view): one
// ContactRow each. Up and Down move the selection, Enter runs the default
// action, the menu key or Shift+F10 opens the current row's menu, Esc goes
// back to the search field (Tab and Shift+Tab follow the window's order).
ListView {
    id: contactList
    objectName: "contactList"

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property QtObject pal: ZPalette
    // The main window's scene, whose helpers (presence texts and colours,
    // initials, photos, the row menu's position) the rows share.
    property Item scene: null
    // The search field above: Esc returns to it, and whether
    // it holds text decides what an empty list says.
    property Item searchField: null
    // The active communications: a drag started here tells them it carries contacts.
    property Item activeCommsView: null

    clip: true
    model: contactModel
    // Rows scrolled out are reused for the rows scrolled in: large
    // books scroll without building (and collecting) delegates.
    reuseItems: true
    currentIndex: mainWindow.currentContactRow
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    highlightFollowsCurrentItem: false
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Contacts") + contactList.lc
    // What a row is called, drawn or not (`m`: the row's model data, as a
    // row's `model` has it): a group's heading by its name and count, a
    // contact by name and presence ("Alice Moreno, Available"). A reader
    // is given every row of the list, as Qt's own lists give theirs, and
    // the list draws only those in view.
    function groupTitle(m) {
        return (qmlHelper.getGroupName(m.group) || (m.groupName === undefined ? "" : m.groupName)) + lc;
    }
    function isSearchResult(m) {
        return m.isGroup !== true && !!m.contact && m.contact.isSearchResult === true;
    }
    function presenceName(m) {
        if (m.presence !== undefined && !scene.presenceKnown)
            return qsTr("Presence unavailable") + lc;
        return scene.presenceText(m.presence === undefined || !scene.presenceKnown ? 0 : m.presence);
    }
    // A directory entry has no presence: it shows what the text was found
    // in, when that is not its name.
    function searchHit(m) {
        return m.contact.searchHitString !== m.displayName ? m.contact.searchHitString : "";
    }
    function accessibleRowName(m) {
        if (m.isGroup === true)
            return scene.groupAccessibleName(groupTitle(m), m.groupError, m.groupSearching,
                                             m.groupOnline, m.groupTotal, m.groupMore);
        return [m.displayName === undefined ? "" : m.displayName,
                isSearchResult(m) ? searchHit(m) : presenceName(m)]
               .filter(function(part) { return part !== ""; }).join(", ");
    }
    // The name of a row the list has not drawn; the model role that makes
    // a row a heading, read alone when a reader asks what a row is.
    function accessibleRow(m) { return accessibleRowName(m); }
    readonly property string accessibleHeadingRole: "isGroup"

    // The row the arrows come to is scrolled into view: the list follows
    // its current row by itself only with a highlight, which it has not.
    function showCurrent() {
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain);
    }
    // The group heading the arrows stopped on (-1 when they are on the
    // current contact). Up and Down stop on each heading between two
    // contacts, so that a reader hears which group comes and how many of
    // it are online; the selection stays with its contact until the next
    // stop is one.
    property int headingRow: -1
    // Rows come and go below a heading as its group opens: the arrows stay
    // on it while its row is still a heading.
    onCountChanged: if (headingRow >= 0 && !mainWindow.isContactRowHeading(headingRow)) headingRow = -1
    onCurrentIndexChanged: headingRow = -1
    function step(up) {
        var from = headingRow >= 0 ? headingRow : currentIndex;
        for (var row = from + (up ? -1 : 1); row >= 0 && row < count; row += up ? -1 : 1) {
            if (mainWindow.isContactRowHeading(row)) {
                headingRow = row;
                positionViewAtIndex(row, ListView.Contain);
                return;
            }
            if (mainWindow.isContactRowContact(row)) {
                headingRow = -1;
                mainWindow.selectContactRow(row, false);
                showCurrent();
                return;
            }
        }
    }
    // A row that takes the keyboard from elsewhere (a reader moved its
    // focus there) becomes the row the arrows and Enter go from: a heading
    // the arrows stopped on, a contact selected alone. The row already
    // there is left as it is (a selection of several stays).
    function rowFocused(row) {
        if (row === (headingRow >= 0 ? headingRow : currentIndex))
            return;
        if (mainWindow.isContactRowHeading(row)) {
            headingRow = row;
        } else if (mainWindow.isContactRowContact(row)) {
            mainWindow.selectContactRow(row, false);
            headingRow = -1;
        }
    }
    // A reader's press on a contact does what a double click does.
    function pressRow(row) {
        rowFocused(row);
        mainWindow.triggerDefaultAction();
    }
    Keys.onUpPressed: step(true)
    Keys.onDownPressed: step(false)
    Keys.onReturnPressed: if (headingRow < 0) mainWindow.triggerDefaultAction()
    Keys.onEnterPressed: if (headingRow < 0) mainWindow.triggerDefaultAction()
    Keys.onEscapePressed: { contactList.searchField.text = ""; contactList.searchField.forceActiveFocus(); }
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            // A heading with the focus opens its group's menu itself.
            contactList.scene.currentRowMenu(contactList);
            mainWindow.showCurrentContactMenu();
            event.accepted = true;
        }
    }

    // A number typed into the search field can be called as it stands:
    // the first row offers it (the service puts it through to its owner).
    header: Rectangle {
        id: dialRow
        objectName: "dialRow"
        readonly property bool shown: mainWindow !== null && mainWindow.dialNumber !== ""
        visible: shown
        width: contactList.width
        height: shown ? pal.controlHeight * 1.3 : 0
        color: dialMouse.containsMouse ? pal.hover : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: dialText.text
        Accessible.onPressAction: mainWindow.callDialNumber()
        ZLabel {
            id: dialText
            objectName: "dialRowText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: pal.unit * 2; rightMargin: pal.unit * 2 }
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: dialRow.shown ? qsTr("Call %1").arg(mainWindow.dialNumber) + contactList.lc : ""
        }
        MouseArea {
            id: dialMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: mainWindow.callDialNumber()
        }
    }

    delegate: ContactRow {
        list: contactList
        scene: contactList.scene
        activeCommsView: contactList.activeCommsView
    }

    // Nothing listed: said so, unless a typed number is offered above (the
    // call row is a match, and its owner may be outside any list).
    ZLabel {
        objectName: "contactListEmptyText"
        anchors.centerIn: parent
        visible: contactList.count === 0 && (mainWindow === null || mainWindow.dialNumber === "")
        text: (contactList.searchField.text !== "" ? qsTr("No matching contacts") : qsTr("No contacts yet")) + contactList.lc
        color: pal.mutedText
        // What the list says in place of its rows.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
