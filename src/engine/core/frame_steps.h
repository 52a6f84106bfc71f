#pragma once

/// The engine's own share of a frame. Only `Run` calls these; each is defined with its subject.
namespace frame_steps {

void PrepareForThreads();
void AdvanceClocks(float realSeconds);
void RunHandedOver();
void AdvanceLoads();
void AdvanceHandset();
void DispatchTouches();
void RecogniseGestures();
void StartComponents();
void FixedUpdateComponents();
void SimulatePhysics();
void UpdateComponents();
void ResumeRoutines();
void AdvanceTweens();
void AdvanceClips();
void LateUpdateComponents();
void DestroyDoomed();
void ForgetEndedTasks();
void DestroyEverything();

}  // namespace frame_steps
