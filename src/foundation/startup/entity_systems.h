#pragma once

/// Adds the four systems to the default world: name search, asset streaming, scene management and timers.
void StartEntitySystems();
