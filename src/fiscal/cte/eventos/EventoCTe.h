#pragma once
#include "fiscal/core/xml/XmlWriter.h"
#include "fiscal/cte/eventos/EventoCTeModelo.h"

#include <QString>
#include <cstdint>

namespace qelt::fiscal::cte {

// The request of one CT-e event (eventoCTe) and its writer. Writing never raises for
// content: every problem becomes an alert line and the text is written all the same.
class TEventoCTe : public TVizeXmlWriter {
public:
    TEventoCTe();
    ~TEventoCTe() override;

    std::int64_t idLote = 0;
    TInfEventoCollection Evento;
    QString Versao; // "3.00", "4.00"
    QString XmlEnvio;
    TVersaoCTe VersaoDF = ve200;

    // Writes the first event; always true.
    bool GerarXml() override { return GerarXml(0); }
    // Writes the event at that position, so that each event of a list is written and signed
    // on its own; a position outside the list raises the list's index error.
    bool GerarXml(int Indice);
    // Raises EventoException for a kind without a file name.
    QString ObterNomeArquivo(TpcnTpEvento tpEvento) const;
    using TVizeXmlWriter::ObterNomeArquivo;

    // A moment with the offset of a state ("2025-03-10T10:00:00-03:00"); a null moment is
    // written as 1899-12-30.
    static QString MomentoComFuso(const QDateTime& momento, const QString& UF);

    // Appends the event of a stored eventoCTe or procEventoCTe, signature and answer
    // included; false when the text is no event (the entry is appended all the same).
    bool LerXMLFromString(const QString& AXML);
    // The same from a file; a file that cannot be read raises and leaves Evento as it was.
    bool LerXML(const QString& CaminhoArquivo);
    // Replaces Evento with the events of the INI text, or of the INI file a path names.
    // An unreadable date-time raises, keeping what was read before it.
    bool LerFromIni(const QString& AIniString);

protected:
    std::unique_ptr<TVizeXmlWriterOptions> CreateOptions() const override;

private:
    std::unique_ptr<TVizeXmlNode> GerarInfEvento(TInfEvento& ev);
    // The detail group of the kind from its layout table; none for a kind without one.
    std::unique_ptr<TVizeXmlNode> GerarDetalhe(const TInfEvento& ev);
};

} // namespace qelt::fiscal::cte
