#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace kairo {

// What a window is placed among, in desktop coordinates, window frames included.
struct Surroundings {
  QRect area;                    // the screen's available area
  QRect owner;                   // the window that owns it (null: the window keeps its place)
  std::vector<QRect> keepClear;  // what the owner shows: its picture and its controls
  std::vector<QRect> windows;    // open windows it must not cover
};

// Where a window whose frame is `frame` goes: wholly inside the area, shrunk to it when larger.
// An owned window takes, of the places beside the owner, beside what it shows and at the area's
// edges, the one that covers least of the open windows, then of the owner's picture and controls,
// then of the owner itself, and lies nearest the owner's top-right corner; so it stands beside
// the owner when the screen has room and over the empty part of its picture when not.
QRect placeFrame(const QRect& frame, const Surroundings& around);

// Makes `window` a window of `owner`: in front of it, minimised with it, its own window still.
// Before it opens it keeps clear of the owner's windows of a lower `layer`; the open ones are
// placed again when the owner is maximised or restored.
void ownWindow(QWidget* owner, QWidget* window, int layer);

// Places a hidden window before it is shown, as placeFrame() says, on the screen of its owner (or
// its own). A window that cannot be made small enough for the area scrolls its contents.
void placeWindow(QWidget* window);

}  // namespace kairo
