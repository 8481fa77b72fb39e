#pragma once
#include "fiscal/core/gtin/ConsGTIN.h"
#include "fiscal/core/webservices/DFeComponente.h"
#include "fiscal/core/webservices/DFeWebService.h"

namespace qelt::fiscal {

class TVizeGTIN;

// One query of the GTIN register through the web-service base.
class TGTINConsulta : public TDFeWebService {
public:
    explicit TGTINConsulta(TVizeGTIN* owner);
    QString ClassName() const override { return QStringLiteral("TGTINConsulta"); }
    void Clear() override;

    QString GTIN;
    TRetConsGTIN RetConsGTIN;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;
    QString GerarPrefixoArquivo() override;
};

enum TStatusGTIN : std::uint8_t { stGTINIdle, stGTINConsultando };

// The GTIN lookup component: the fiscal core's settings and crypto facade, the service
// table "VIZeGTINServicos" and the query. Its save folder is the GTIN folder it derives
// from the file settings.
class TVizeGTIN : public TVizeDFe {
public:
    TVizeGTIN();

    QString GetNomeModeloDFe() override { return QStringLiteral("GTIN"); }
    QString GetNameSpaceURI() const override { return kNameSpaceGTIN; }
    QString GetNomeSchema(const QString& NomeServico) const override;

    // The folder of the GTIN files ("Pasta Arquivos GTIN"), with the separate-folder and
    // literal settings of Arquivos.
    QString PathGTIN;
    QString GetPathGTIN();

    // Queries a code; true when the register answered it (status 9490). The answer stays
    // in RetConsGTIN; a transport or service failure raises the core's error.
    bool Consultar(const QString& GTIN);
    const TRetConsGTIN& RetConsGTIN() const { return ret_; }

    TStatusGTIN Status() const { return status_; }

private:
    void SetStatus(TStatusGTIN s);

    TRetConsGTIN ret_;
    TStatusGTIN status_ = stGTINIdle;
};

} // namespace qelt::fiscal
