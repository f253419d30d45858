#pragma once
// Registers the design types that views use (palette, focus movement, backgrounds, dialogs) under "Vyn" 1.0.

void vynRegisterDesignQmlTypes();
