#pragma once

#include <string>
#include <string_view>

// The pieces of the truck-crane level, each in its own source file, run in this order by
// buildTruckCraneLevel. Each reads what earlier pieces put into LevelParts and adds its own.
namespace scenes {

struct LevelParts;

void buildGround(LevelParts& parts); // ground, sun
void buildCanvas(LevelParts& parts); // crane panel, speed gauge, icons, finish panels
void buildCameras(LevelParts& parts); // orbit and cabin cameras
void buildTruck(LevelParts& parts); // truck, its lights, sounds, trailer 2
void buildTrailer(LevelParts& parts); // the coupled trailer
void buildCraneVehicle(LevelParts& parts); // carrier, wheels, lights, sounds
void buildCabins(LevelParts& parts); // both cabs' doors and windows
void buildCrane(LevelParts& parts); // cabin, boom, rams, hook, cables, outriggers
void buildControls(LevelParts& parts); // on-screen buttons
void buildCargo(LevelParts& parts); // cargo items and their attach buttons
void buildZones(LevelParts& parts); // delivery zones and what they show
void buildHud(LevelParts& parts); // goal, readouts, hints and what shows in which mode

// How the player reads a scene object's name: "Crate1" -> "crate 1".
std::string playerName(std::string_view objectName);
void wireEngineSwitch(LevelParts& parts); // ONOFFTruckCrane's references

} // namespace scenes
