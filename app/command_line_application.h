#pragma once

#include <QCoreApplication>

#include <memory>

namespace korvane {

// The application object of a run without a window. Painting a sheet's text
// needs a QGuiApplication: those runs get one on the offscreen platform, so
// that they too work without a display, and a fixed hash seed, so that the
// PDF's objects come in one order; the others a QCoreApplication.
std::unique_ptr<QCoreApplication> MakeCommandLineApplication(int& argc, char** argv);

} // namespace korvane
