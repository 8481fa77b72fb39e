#pragma once
#include "fiscal/core/dfe/SituacaoConsultadaDFe.h"
#include "fiscal/core/documentos/ProcDFe.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/cte/Lista.h"
#include "fiscal/cte/ProcCTe.h"
#include "fiscal/cte/eventos/RetEventoCTe.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <memory>

namespace qelt::fiscal::cte {

class Conhecimento;
class TConhecimentos;

// Every element of that name as the text holds it, in order, tags included: signatures
// inside stay byte for byte.
QStringList ElementosBrutosCTe(const QString& texto, const QString& nome);

// The situation request of one key (consSitCTe).
class TConsSitCTe {
public:
    TpcnTipoAmbiente tpAmb = taProducao;
    QString chCTe;
    QString Versao;
    QString GerarXML() const;
    QString ObterNomeArquivo() const { return SomenteDigitosChave() + QStringLiteral("-ped-sit.xml"); }

private:
    QString SomenteDigitosChave() const;
};

// The cancellation block of older situation answers.
struct TRetCancCTe {
    QString versao;
    TpcnTipoAmbiente tpAmb = taProducao;
    QDateTime dhRecbto;
    int cStat = 0;
    int cUF = 0;
    QString chCTe;
    QString verAplic;
    QString nProt;
    QString xMotivo;
};

struct TRetEventoCTeCollectionItem {
    TRetEventoCTe RetEventoCTe;
};
using TRetEventoCTeCollection = TListaCTe<TRetEventoCTeCollectionItem, "TRetEventoCTeCollection">;

// The situation answer (retConsSitCTe); also reads the single-document answers of the
// reception once their root is renamed. It never raises.
class TRetConsSitCTe {
public:
    explicit TRetConsSitCTe(const QString& AVersao = {});

    QString versao;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chCTe;
    TProcDFe protCTe;
    TRetCancCTe retCancCTe;
    QString nRec;
    QString XMLprotCTe;
    std::unique_ptr<TRetEventoCTeCollection> procEventoCTe;
    QString XmlRetorno;

    bool LerXml();
};

// The situation of one CT-e by its key, brought back into the document of the list that
// has the key: protocol, processed XML, the document-and-events file and the event files.
class TCTeConsulta : public TCTeWebService,
                     public TDFeSituacaoConsultada<TProcCTe, TRetCancCTe, TRetEventoCTeCollection> {
public:
    TCTeConsulta(TVizeCTe* AOwner, TConhecimentos& AConhecimentos);
    QString ClassName() const override { return QStringLiteral("TCTeConsulta"); }
    void Clear() override;

    const QString& CTeChave() const { return chave_; }
    // Stores the digits; a value that is no valid key raises and the key stays.
    void SetCTeChave(const QString& valor);

    const QString& RetCTeDFe() const { return retDFe_; }
    TProcCTe& protCTe() const { return *prot_; }
    TRetCancCTe& retCancCTe() const { return *retCanc_; }
    TRetEventoCTeCollection& procEventoCTe() const { return *procEvento_; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;

private:
    void AtualizarConhecimento(Conhecimento& doc, const TRetConsSitCTe& r);
    QString TextoEventos() const;
    void SalvarEventos();

    TConhecimentos& conhecimentos_;
};

// Saves a document after a protocol came: the file it came from is written again, and the
// default file too unless it is that same file.
void GravarConhecimentoProcessado(TVizeCTe& comp, Conhecimento& doc);

} // namespace qelt::fiscal::cte
