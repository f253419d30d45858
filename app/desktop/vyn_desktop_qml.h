#pragma once
// Registers the desktop subsystem's QML-facing types with the Vyn module.
void vynRegisterDesktopQmlTypes();
