#pragma once
#include "engine/core/Color.h"
#include "scenes/art/Model.h"

// What the town jobs' props look like. TownJobs.cpp gives them their bodies, sounds and effects;
// these models only draw, each round its object's origin on the ground unless said.
namespace scenes::gameplay::props {

/// A red fire hydrant: flange, barrel, bonnet with its nut, a side outlet on each side (+x is the
/// one that leaks, its mouth at (0.27, 0.48, 0)) and the big pumper outlet towards -z.
art::Model Hydrant();
/// An open-ended wrench along -z from its head at the origin, lying in the xz plane.
art::Model Wrench();
/// The electricity box on its plinth, its front towards +x at x = 0.155: cabinet, roof, vents and
/// the breakers behind its door.
art::Model Cabinet();
/// The cabinet's door, hanging from its top edge at the origin, with the warning sign.
art::Model CabinetDoor();
/// A socket on the cabinet's front, rimmed in its colour.
art::Model Socket(eng::Color color);
/// A plug in its colour, with its prongs towards -x.
art::Model Plug(eng::Color color);
/// The electrician's tool case: size 0.45 x 0.24 x 0.25 round its middle.
art::Model ToolCase();
/// A length of gas pipe along x, 1.3 m, with a flange at each end, round its middle.
art::Model PipePiece();
/// The finished pipeline along x round its middle (4.3 m), with clamps every piece.
art::Model Pipeline();
/// The pipeline's ends at x = -2.3 and 2.3 (riser with its valve, and the meter) and the brackets
/// to the wall behind it (towards -z; the street is towards +z).
art::Model PipelineFittings();
/// The trash can: a ridged metal bin with handles, its bottom on the origin.
art::Model Bin();
/// The bin's lid, round its middle, with its handle on top.
art::Model BinLid();
/// The glowing arrow that floats over the bin.
art::Model BinMarker();
/// Garbage: a tied black bag, a crushed can, a cardboard box.
art::Model GarbageBag();
art::Model GarbageCan();
art::Model GarbageBox();

}  // namespace scenes::gameplay::props
