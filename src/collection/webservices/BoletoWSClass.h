#pragma once
#include "collection/BoletoTipos.h"
#include "collection/BoletoWS.h"
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/core/xml/Leitor.h"
#include "platform/net/HttpClient.h"

#include <QString>
#include <memory>

namespace qelt::collection {
class TVizeBoleto;
class TVizeTitulo;
class TVizeWebService;
class TVizeBoletoRetornoWS;
} // namespace qelt::collection

namespace qelt::collection::webservices {

class TBoletoWS;
class TOAuth;
class TRetornoEnvioClass;

// Failures of the bank web services' own code.
class EVizeBoletoWSException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// The request builder every bank's derives from: it builds the body of the current title
// (or of a list query when FTitulo is null) and sends it.
class TBoletoWSClass {
public:
    explicit TBoletoWSClass(TBoletoWS* ABoletoWS);
    virtual ~TBoletoWSClass();
    TBoletoWSClass(const TBoletoWSClass&) = delete;
    TBoletoWSClass& operator=(const TBoletoWSClass&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TBoletoWSClass"); }
    // The request body; also left in FPDadosMsg.
    virtual QString GerarRemessa();
    // Sends FPDadosMsg; true for an HTTP status the base counts as success.
    virtual bool Enviar();

    fiscal::TGerador FGerador;
    TVizeBoleto* FBoleto = nullptr;
    TVizeTitulo* FTitulo = nullptr;
    net::THttpClient FHTTPSend;
    TBoletoWS* FBoletoWS;
    std::unique_ptr<TOAuth> FOAuth;
    QString FRetornoWS;
    QString FPDadosMsg;
    QString FTipoRegistro = QStringLiteral("xml");
    quint32 FQuantidadeMaximoEnvioIntervalo = 0; // titles per burst; 0 never pauses
    quint32 FIntervaloEnvio = 0;                 // pause between bursts, milliseconds

    TVizeWebService& WebService() const;
    TRetornoEnvioClass* RetornoBanco() const;
    void DoLog(const QString& texto, TNivelLog nivel) const;

protected:
    // ClassName + "Metodo <metodo> nao Implementado ".
    [[noreturn]] void MetodoNaoImplementado(const QString& metodo) const;
    // ClassName + "Operação <operation's text> nao Implementado para este Banco".
    [[noreturn]] void OperacaoNaoImplementada(TOperacao operacao) const;
};

// The answer parser every bank's derives from. CodRetorno and Msg (the transport facts
// the boleto component words its error with) come from the component's interface.
class TRetornoEnvioClass : public collection::TRetornoEnvioClass {
public:
    explicit TRetornoEnvioClass(TVizeBoleto* ABoleto);
    ~TRetornoEnvioClass() override;

    virtual QString ClassName() const { return QStringLiteral("TRetornoEnvioClass"); }
    // An answer holding a list, into the component's ListaConsultaRetornoWeb.
    virtual bool LerListaRetorno();
    // The answer of one title, into its record.
    virtual bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS);
    // Chooses between the two for the title of index AIndex.
    virtual bool RetornoEnvio(int AIndex);

    TVizeBoleto* FVizeBoleto;
    TVizeTitulo* FVizeTitulo = nullptr;
    QString FRetWS; // trimmed answer text
    QString FEnvWS; // request text of the last per-title request
    fiscal::TLeitor FLeitor;
    int FHTTPResultCode = 0;

protected:
    [[noreturn]] void MetodoNaoImplementado(const QString& metodo) const;
};

} // namespace qelt::collection::webservices
