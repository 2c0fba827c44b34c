#include "game/Scripts/Managers/Data.h"

#include "engine/io/PrefStore.h"

namespace Vesk {

int Data::LoadData(const std::string& _fileName) { return eng::Prefs::GetInt(_fileName); }

void Data::SaveData(const std::string& _fileName, int _quantity) { eng::Prefs::SetInt(_fileName, _quantity); }

void Data::UpdateData(const std::string& _fileName, int _value) {
  eng::Prefs::SetInt(_fileName, eng::Prefs::GetInt(_fileName) + _value);
}

void Data::RemoveData(const std::string& _fileName) { eng::Prefs::SetInt(_fileName, 0); }

float Data::LoadDataFloat(const std::string& _fileName) { return eng::Prefs::GetFloat(_fileName); }

void Data::SaveDataFloat(const std::string& _fileName, float _quantity) { eng::Prefs::SetFloat(_fileName, _quantity); }

}  // namespace Vesk
