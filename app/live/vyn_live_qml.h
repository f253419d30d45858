#pragma once
// Registers the live session for the views (read-only: pages own and create their sessions) under "Vyn" 1.0.

void vynRegisterLiveQmlTypes();
