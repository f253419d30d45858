#pragma once
// Registers the guide singleton and the now/next element under "Vyn" 1.0.

void vynRegisterGuideQmlTypes();
