#pragma once
// Registers the player state objects under "Vyn" 1.0.

void vynRegisterPlayersQmlTypes();
