import QtQuick

// Shows nothing: it ties the hiding of the menus to the life of the story's windows.
Item {}
