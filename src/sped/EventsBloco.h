#pragma once
#include "sped/Sped.h"

namespace qelt::sped {

class TBloco_0;
class TBloco_D;
class TBloco_E;
class TRegistroC100;
class TVizeSPEDFiscal;

// One event property of a holder: it keeps its own copy and hands the same handler to
// the block writer's event of the same name.
class TEventoLigado {
public:
    explicit TEventoLigado(TWriteRegistroEvent* destino) : FDestino(destino) {}
    TEventoLigado(const TEventoLigado&) = delete;
    TEventoLigado& operator=(const TEventoLigado&) = delete;
    TEventoLigado& operator=(TWriteRegistroEvent Value) {
        FValor = std::move(Value);
        *FDestino = FValor;
        return *this;
    }
    const TWriteRegistroEvent& Valor() const { return FValor; }
    explicit operator bool() const { return static_cast<bool>(FValor); }

private:
    TWriteRegistroEvent* FDestino;
    TWriteRegistroEvent FValor;
};

// Base of the event holders: a named sub-component of the SPED component.
class TEventsBloco {
public:
    TEventsBloco(TVizeSPEDFiscal* AOwner, QString AName) : FOwner(AOwner), FName(std::move(AName)) {}
    virtual ~TEventsBloco() = default;
    TVizeSPEDFiscal* Owner() const { return FOwner; }
    const QString& Name() const { return FName; }

private:
    TVizeSPEDFiscal* FOwner;
    QString FName;
};

class TEventsBloco_0 : public TEventsBloco {
public:
    TEventsBloco_0(TVizeSPEDFiscal* AOwner, TBloco_0& ABloco);

    TEventoLigado OnBeforeWriteRegistro0000, OnBeforeWriteRegistro0200, OnBeforeWriteRegistro0206,
        OnBeforeWriteRegistro0500, OnBeforeWriteRegistro0600, OnBeforeWriteRegistro0990;
    TEventoLigado OnWriteRegistro0000, OnWriteRegistro0200, OnWriteRegistro0206, OnWriteRegistro0500,
        OnWriteRegistro0600, OnWriteRegistro0990;
    TEventoLigado OnAfterWriteRegistro0000, OnAfterWriteRegistro0200, OnAfterWriteRegistro0206,
        OnAfterWriteRegistro0500, OnAfterWriteRegistro0600, OnAfterWriteRegistro0990;
};

// Block B publishes no events.
class TEventsBloco_B : public TEventsBloco {
public:
    explicit TEventsBloco_B(TVizeSPEDFiscal* AOwner)
        : TEventsBloco(AOwner, QStringLiteral("EventsBloco_B")) {}
};

// Block C keeps its handlers here; its writers read them at each write.
class TEventsBloco_C : public TEventsBloco {
public:
    explicit TEventsBloco_C(TVizeSPEDFiscal* AOwner)
        : TEventsBloco(AOwner, QStringLiteral("EventsBloco_C")) {}

    TWriteRegistroEvent OnBeforeWriteRegistroC111, OnWriteRegistroC111, OnAfterWriteRegistroC111;
    TWriteRegistroEvent OnBeforeWriteRegistroC120, OnWriteRegistroC120, OnAfterWriteRegistroC120;
    TWriteRegistroEvent OnBeforeWriteRegistroC170, OnWriteRegistroC170, OnAfterWriteRegistroC170;
    TWriteRegistroEvent OnWriteRegistroC460;
    TWriteRegistroEvent OnBeforeWriteRegistroC465, OnWriteRegistroC465, OnAfterWriteRegistroC465;
    TWriteRegistroEvent OnBeforeWriteRegistroC470, OnWriteRegistroC470, OnAfterWriteRegistroC470;
    TWriteRegistroEvent OnBeforeWriteRegistroC510, OnWriteRegistroC510, OnAfterWriteRegistroC510;
};

// Called before each document of block C is written; a handler that leaves AAbortar true
// skips the document (the value carries over from the previous document).
using TCheckRegistroEvent = std::function<void(TRegistroC100* ARegistro, bool& AAbortar)>;

class TChecksBloco_C : public TEventsBloco {
public:
    explicit TChecksBloco_C(TVizeSPEDFiscal* AOwner)
        : TEventsBloco(AOwner, QStringLiteral("ChecksBloco_C")) {}

    TCheckRegistroEvent OnCheckRegistroC100;
};

class TEventsBloco_D : public TEventsBloco {
public:
    TEventsBloco_D(TVizeSPEDFiscal* AOwner, TBloco_D& ABloco);

    TEventoLigado OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110, OnBeforeWriteRegistroD510;
    TEventoLigado OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
    TEventoLigado OnAfterWriteRegistroD100, OnAfterWriteRegistroD110, OnAfterWriteRegistroD510;
};

class TEventsBloco_E : public TEventsBloco {
public:
    TEventsBloco_E(TVizeSPEDFiscal* AOwner, TBloco_E& ABloco);

    TEventoLigado OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;
};

} // namespace qelt::sped
