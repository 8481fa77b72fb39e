#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/dfe/DetalheEventoDFe.h"
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/core/xml/XmlWriter.h"
#include "fiscal/nfe/eventos/EventoNFeModelo.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace qelt::fiscal::nfe {

// One event of a batch with its signature, its outcome and, when it was read from XML,
// its text.
struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature; // written only when URI is set
    TRetInfEvento RetInfEvento;
    QString XML;

    void Assign(const TInfEventoCollectionItem& Source) {
        InfEvento = Source.InfEvento;
        signature.Assign(Source.signature);
        RetInfEvento = Source.RetInfEvento;
        XML = Source.XML;
    }
};
using TInfEventoCollection = TColecao<TInfEventoCollectionItem>;

// The batch of NF-e events sent in one message (envEvento) and its writer. Writing never
// raises for content: every problem becomes an alert line and the text is written all
// the same.
class TEventoNFe : public TVizeXmlWriter {
public:
    TEventoNFe();
    ~TEventoNFe() override;

    std::int64_t idLote = 0;
    TInfEventoCollection Evento;
    QString Versao;
    QString XmlEnvio;
    // The offsets the moments are written with.
    TTimeZoneConf TimeZoneConf;

    // Always true; alerts go to ListaDeAlertas.
    bool GerarXml() override;
    // Raises EventoException for a kind without a file name.
    QString ObterNomeArquivo(TpcnTpEvento tpEvento) const;
    using TVizeXmlWriter::ObterNomeArquivo;

    // Appends the event of an evento, procEventoNFe or envEvento text (the first event), even
    // when the text cannot be read; answers whether it could.
    bool LerXMLFromString(const QString& AXML);
    // File errors raise qelt::Exception.
    bool LerXML(const QString& CaminhoArquivo);
    // Replaces the events by those of an INI text or file; CCe makes every one a correction
    // letter. Raises EVizeDFeException for a text that is no INI and no existing file.
    bool LerFromIni(const QString& AIniString, bool CCe);

    // A moment with the offset of a state under TimeZoneConf ("2025-03-10T10:00:00-03:00");
    // empty for a null moment.
    QString MomentoComFuso(const QDateTime& momento, const QString& UF) const;

protected:
    std::unique_ptr<TVizeXmlWriterOptions> CreateOptions() const override;

private:
    std::unique_ptr<TVizeXmlNode> GerarEvento(TInfEvento& ev, const TSignature& signature);
    std::unique_ptr<TVizeXmlNode> GerarInfEvento(const TInfEvento& ev);
    // The detail of the kind from its layout table; none for a kind without one.
    std::unique_ptr<TVizeXmlNode> GerarDetalhe(const TInfEvento& ev);
};

using qelt::fiscal::AlertaMaximoOcorrencias;

} // namespace qelt::fiscal::nfe
