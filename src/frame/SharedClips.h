#pragma once

namespace duskmoor {

class Duskmoor;

// Gives the sound toggles, the circle logo and the level-up panel their behaviour, wherever they are placed.
void defineSharedClips(Duskmoor& document);

}  // namespace duskmoor
