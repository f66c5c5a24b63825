# The steps of "Change gender", done one by one so that the melody can be drawn by hand:
# playing the sound faster moves the formants, then one overlap-add pass sets pitch and length.
form Revoice
    sentence folder
    positive formants
endform

random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: folder$ + "/plain.wav"
rate = Get sampling frequency
Override sampling frequency: rate * formants
Resample: 44100, 50
manipulation = To Manipulation: 0.005, 110, 400

Read from file: folder$ + "/line.PitchTier"
plusObject: manipulation
Replace pitch tier

Read from file: folder$ + "/line.DurationTier"
plusObject: manipulation
Replace duration tier

selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.9
Save as WAV file: folder$ + "/voiced.wav"
