#pragma once
// Registers the media types that views use (the video view, the controller and its status) under "Vyn" 1.0.

void vynRegisterMediaQmlTypes();
