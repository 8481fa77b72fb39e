#pragma once

namespace qelt::core {

// What the terminal settings ask of the SAT data module: configure it from the settings
// in effect for this computer and tell whether the device answered.
class IModuloSAT {
public:
    virtual ~IModuloSAT() = default;
    virtual void ConfiguraSAT() = 0;
    virtual bool Inicializado() const = 0;
};

// The SAT data module of the run; null until one registers.
IModuloSAT* ModuloSAT();
void DefineModuloSAT(IModuloSAT* modulo);

} // namespace qelt::core
