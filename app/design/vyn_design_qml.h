#pragma once
// Registers the design types that views use (palette, focus movement, the OK key, backgrounds, dialogs)
// under "Vyn" 1.0.

void vynRegisterDesignQmlTypes();
