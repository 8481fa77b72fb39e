#pragma once
#include "collection/BoletoTipos.h"
#include "collection/BoletoWS.h"
#include "collection/webservices/BoletoWSClass.h"
#include "collection/webservices/LogBoletoWS.h"

#include <QList>
#include <functional>
#include <initializer_list>
#include <memory>

namespace qelt::os {
class TRelogio;
}

namespace qelt::collection::webservices {

// The dispatcher between the boleto component and the banks' request builders and answer
// parsers: one per TVizeBoleto::Enviar call. It picks the bank's pair from the bank
// table, sends one request per title (or one list query), hands each answer to the
// parser, pauses where the bank asks for it and writes the web-service log.
class TBoletoWS : public collection::TBoletoWS {
public:
    // relogio: the clock of the pauses, the token's validity and the log lines.
    explicit TBoletoWS(TVizeBoleto& ABoleto, os::TRelogio& relogio);
    ~TBoletoWS() override;

    bool Enviar() override;
    TRetornoEnvioClass* RetornoBanco() const override { return fRetornoBanco.get(); }
    TBoletoWSClass* BoletoWSClass() const { return fBoletoWSClass.get(); }
    void SetBanco(TVizeTipoCobranca ABanco);
    void DoLog(const QString& texto, TNivelLog nivel) const { fLog.DoLog(texto, nivel); }

    TVizeBoleto& Boleto() const { return fBoleto; }
    os::TRelogio& Relogio() const { return fRelogio; }
    const QString& ArqLOG() const { return fLog.ArqLOG(); }
    const QString& RetornoWS() const { return fRetornoWS; }

private:
    TVizeBoleto& fBoleto;
    os::TRelogio& fRelogio;
    TLogBoletoWS fLog;
    TVizeTipoCobranca fBanco = cobNenhum;
    std::unique_ptr<TBoletoWSClass> fBoletoWSClass;
    std::unique_ptr<TRetornoEnvioClass> fRetornoBanco;
    QString fRetornoWS;
};

// One row of the bank table: the request builder and answer parser of a bank type and,
// when Versao is above 0, only of that version of its service (VersaoDF "V<n>" or "<n>").
struct TLinhaBancoWS {
    QList<TVizeTipoCobranca> Bancos;
    int Versao = 0;
    std::function<std::unique_ptr<TBoletoWSClass>(TBoletoWS*)> CriarBoletoWS;
    std::function<std::unique_ptr<TRetornoEnvioClass>(TVizeBoleto*)> CriarRetorno;
};

// Adds a row; a bank's unit adds its own through a static object (QELT_REGISTRAR_BANCO_WS).
void RegistrarBancoWS(const TLinhaBancoWS& linha);
// The integrator's pair, chosen over any bank whenever the beneficiary names it.
void RegistrarIntegradoraWS(TVizeIntegradoraBoleto integradora, const TLinhaBancoWS& linha);

template <typename TBuilder, typename TParser> struct TRegistroBancoWS {
    TRegistroBancoWS(std::initializer_list<TVizeTipoCobranca> bancos, int versao = 0) {
        RegistrarBancoWS({bancos, versao, [](TBoletoWS* ws) { return std::make_unique<TBuilder>(ws); },
                          [](TVizeBoleto* b) { return std::make_unique<TParser>(b); }});
    }
};

} // namespace qelt::collection::webservices

#define QELT_REGISTRAR_BANCO_WS_CAT2(a, b) a##b
#define QELT_REGISTRAR_BANCO_WS_CAT(a, b) QELT_REGISTRAR_BANCO_WS_CAT2(a, b)
// QELT_REGISTRAR_BANCO_WS(TBoletoW_BancoBrasil_API, TRetornoEnvio_BancoBrasil_API, {cobBancoDoBrasilAPI});
#define QELT_REGISTRAR_BANCO_WS(TBuilder, TParser, ...)                                                      \
    static const ::qelt::collection::webservices::TRegistroBancoWS<TBuilder, TParser>                        \
    QELT_REGISTRAR_BANCO_WS_CAT(registroBancoWS_, __COUNTER__) {                                             \
        __VA_ARGS__                                                                                          \
    }
