import QtQuick
import Moonvale

// A picture from a book, stretched to the rectangle that the book gives it.
Picture {
    fit: Picture.Stretch
}
