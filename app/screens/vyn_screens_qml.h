#pragma once
// Registers the screen state objects and the launcher bridge under "Vyn" 1.0.

void vynRegisterScreensQmlTypes();
