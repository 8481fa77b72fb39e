#pragma once
#include "sped/ComponenteSPED.h"
#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_1_Class.h"
#include "sped/EFDBloco_9_Class.h"
#include "sped/EFDBloco_B_Class.h"
#include "sped/EFDBloco_C_Class.h"
#include "sped/EFDBloco_D_Class.h"
#include "sped/EFDBloco_E_Class.h"
#include "sped/EFDBloco_G_Class.h"
#include "sped/EFDBloco_H_Class.h"
#include "sped/EFDBloco_K_Class.h"
#include "sped/EventsBloco.h"

#include <QList>
#include <QPair>
#include <memory>

namespace qelt::sped {

// Produces one EFD ICMS/IPI file: the caller sets the period, Path and Arquivo, fills
// the register trees through the block writers and calls SaveFileTXT, which writes the
// blocks 0, B, C, D, E, G, H, K, 1 and 9 and appends each finished block to the file.
class TVizeSPEDFiscal : public TComponenteSPED {
public:
    TVizeSPEDFiscal();
    ~TVizeSPEDFiscal() override;

    // Empty values are refused: "Campo não pode ser vazio!".
    void SetPath(const QString& Value);
    void SetDelimitador(const QString& Value);
    void SetCurMascara(const QString& Value);

    TBloco_0* Bloco_0() const { return FBloco_0.get(); }
    TBloco_1* Bloco_1() const { return FBloco_1.get(); }
    TBloco_9* Bloco_9() const { return FBloco_9.get(); }
    TBloco_B* Bloco_B() const { return FBloco_B.get(); }
    TBloco_C* Bloco_C() const { return FBloco_C.get(); }
    TBloco_D* Bloco_D() const { return FBloco_D.get(); }
    TBloco_E* Bloco_E() const { return FBloco_E.get(); }
    TBloco_G* Bloco_G() const { return FBloco_G.get(); }
    TBloco_H* Bloco_H() const { return FBloco_H.get(); }
    TBloco_K* Bloco_K() const { return FBloco_K.get(); }

    TEventsBloco_0* EventsBloco_0() const { return FEventsBloco_0.get(); }
    TEventsBloco_B* EventsBloco_B() const { return FEventsBloco_B.get(); }
    TEventsBloco_C* EventsBloco_C() const { return FEventsBloco_C.get(); }
    TChecksBloco_C* ChecksBloco_C() const { return FChecksBloco_C.get(); }
    TEventsBloco_D* EventsBloco_D() const { return FEventsBloco_D.get(); }
    TEventsBloco_E* EventsBloco_E() const { return FEventsBloco_E.get(); }

    void IniciaGeracao();
    void SaveFileTXT();
    void CancelaGeracao();

    void WriteBloco_0();
    void WriteBloco_B();
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_E();
    void WriteBloco_G();
    void WriteBloco_H();
    void WriteBloco_K();
    void WriteBloco_1();
    void WriteBloco_9();

private:
    using Entradas = QList<QPair<QString, int>>;

    void LimpaRegistros();
    void PeriodoDoRegistro0000(bool Inicio, const QDate& Value) override;
    // X001 with its tree, the 9900 entries, X990, then the lines reach the file.
    template <class TAbertura, class TFechamento>
    // The block's 9900 entries are read after its lines are written.
    void EscreveBloco(const QString& letra, const TOpenBlocos& abertura, TAbertura escreveAbertura,
                      const std::function<Entradas()>& entradas, TFechamento escreveFechamento);
    Entradas EntradasBloco_0() const;
    // A block's counters that wrote lines, in the order of its counter list.
    template <class B> static Entradas EntradasDe(const B& bloco) {
        Entradas e;
        for (const auto& c : B::Contadores())
            if (bloco.*c.contador > 0) e.append({QString::fromLatin1(c.registro), bloco.*c.contador});
        return e;
    }
    bool FInicializado = false;

    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_B> FBloco_B;
    std::unique_ptr<TBloco_C> FBloco_C;
    std::unique_ptr<TBloco_D> FBloco_D;
    std::unique_ptr<TBloco_E> FBloco_E;
    std::unique_ptr<TBloco_G> FBloco_G;
    std::unique_ptr<TBloco_H> FBloco_H;
    std::unique_ptr<TBloco_K> FBloco_K;
    std::unique_ptr<TBloco_9> FBloco_9;
    std::unique_ptr<TEventsBloco_0> FEventsBloco_0;
    std::unique_ptr<TEventsBloco_B> FEventsBloco_B;
    std::unique_ptr<TEventsBloco_C> FEventsBloco_C;
    std::unique_ptr<TChecksBloco_C> FChecksBloco_C;
    std::unique_ptr<TEventsBloco_D> FEventsBloco_D;
    std::unique_ptr<TEventsBloco_E> FEventsBloco_E;
};

} // namespace qelt::sped
