#pragma once
// Registers the C++ state objects and services of every subsystem under the QML module "Vyn".
void vynRegisterQmlTypes();
