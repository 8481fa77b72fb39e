#pragma once
#include "platform/os/Relogio.h"
#include "sped/ComponenteSPED.h"
#include "sped/contribuicoes/EPCBloco_0_Class.h"
#include "sped/contribuicoes/EPCBloco_1_Class.h"
#include "sped/contribuicoes/EPCBloco_A_Class.h"
#include "sped/contribuicoes/EPCBloco_C_Class.h"
#include "sped/contribuicoes/EPCBloco_D_Class.h"
#include "sped/contribuicoes/EPCBloco_F_Class.h"
#include "sped/contribuicoes/EPCBloco_I_Class.h"
#include "sped/contribuicoes/EPCBloco_M_Class.h"
#include "sped/contribuicoes/EPCBloco_P_Class.h"

#include <functional>
#include <memory>
#include <vector>

namespace qelt::sped::contribuicoes {

// Block 9 is the same as in EFD ICMS/IPI.
using sped::TBloco_9;
using sped::TComponenteSPED;

// Produces one EFD Contribuições file: the caller sets the period, Path and Arquivo, fills
// the register trees through the block writers and calls SaveFileTXT, which writes the
// blocks 0, A, C, D, F, I, M, P, 1 and 9 and appends each finished block to the file. The
// file is written under a temporary name and takes its own only when complete.
class TVizeSPEDPisCofins : public TComponenteSPED {
public:
    TVizeSPEDPisCofins();
    ~TVizeSPEDPisCofins() override;

    // The clock of the check that the period has ended; the system's unless given.
    void SetRelogio(os::TRelogio& Value) { FRelogio = &Value; }

    TBloco_0* Bloco_0() const { return FBloco_0.get(); }
    TBloco_A* Bloco_A() const { return FBloco_A.get(); }
    TBloco_C* Bloco_C() const { return FBloco_C.get(); }
    TEventsBloco_C* EventsBloco_C() const { return FEventsBloco_C.get(); }
    TBloco_D* Bloco_D() const { return FBloco_D.get(); }
    TBloco_F* Bloco_F() const { return FBloco_F.get(); }
    TBloco_I* Bloco_I() const { return FBloco_I.get(); }
    TBloco_M* Bloco_M() const { return FBloco_M.get(); }
    TBloco_P* Bloco_P() const { return FBloco_P.get(); }
    TBloco_1* Bloco_1() const { return FBloco_1.get(); }
    TBloco_9* Bloco_9() const { return FBloco_9.get(); }

    void IniciaGeracao();
    void SaveFileTXT();
    void LimpaRegistros();

    // Block by block after IniciaGeracao; each writes first the blocks before it that are
    // missing. A and C may stay open (FechaBloco false) and be written in portions.
    void WriteBloco_0();
    void WriteBloco_A(bool FechaBloco);
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_F();
    void WriteBloco_I();
    void WriteBloco_M();
    void WriteBloco_P();
    void WriteBloco_1();
    void WriteBloco_9();

private:
    // The blocks after 0 in file order, each with the one it must follow.
    struct TElo {
        TBlocoAposZero* bloco;
        TBlocoAposZero* anterior; // null: block 0
    };
    const TElo& EloDe(const TBlocoAposZero& b) const;

    // Runs a step of the generation; on any failure the generation is dropped.
    void Protegido(const std::function<void()>& passo);
    void ExigeInicio() const;
    void Cancela();
    void PeriodoDoRegistro0000(bool Inicio, const QDate& Value) override;

    void Escreve0();
    void Escreve(TBlocoAposZero& bloco, bool fechaBloco);
    void EscreveProtegido(TBlocoAposZero& bloco, bool fechaBloco);
    void Escreve9();
    bool Incluido(const TBlocoAposZero& bloco) const;

    bool FInicializado = false;
    os::TRelogio* FRelogio;
    std::vector<TElo> FCadeia;

    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_A> FBloco_A;
    std::unique_ptr<TBloco_C> FBloco_C;
    std::unique_ptr<TEventsBloco_C> FEventsBloco_C;
    std::unique_ptr<TBloco_D> FBloco_D;
    std::unique_ptr<TBloco_F> FBloco_F;
    std::unique_ptr<TBloco_I> FBloco_I;
    std::unique_ptr<TBloco_M> FBloco_M;
    std::unique_ptr<TBloco_P> FBloco_P;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_9> FBloco_9;
};

} // namespace qelt::sped::contribuicoes
