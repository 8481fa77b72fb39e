#pragma once
#include "platform/data/DataSet.h"
#include "platform/report/Relatorio.h"
#include "printouts/danfe/ConteudoDANFE.h"
#include "printouts/danfe/SaidaImpressao.h"

#include <memory>

namespace qelt::fiscal::nfe {
struct TInfEventoCollectionItem;
class TinutNFe;
} // namespace qelt::fiscal::nfe

namespace qelt::printouts::danfe {

// The A4 prints of an event batch (correction letter, cancellation, any other kind) and
// of a voided number range: one form a page, as a band report of the platform's engine.
class TRelatorioEventos {
public:
    enum class TTipo { trEvento, trInutilizacao };
    explicit TRelatorioEventos(TTipo tipo);

    // nota: the note the event refers to, for the issuer and recipient blocks; may be null.
    void AdicionarEvento(const fiscal::nfe::TInfEventoCollectionItem& evento, const TConteudoDANFE* nota);
    void AdicionarInutilizacao(const fiscal::nfe::TinutNFe& inutilizacao);
    int Formularios() { return dados_.RecordCount(); }

    report::TRelatorio& Relatorio() { return r_; }
    std::unique_ptr<TImpressao> Impressao() { return std::make_unique<TImpressaoRelatorio>(r_); }

private:
    void campo(const QString& nome, const QString& valor);
    void montarEvento();
    void montarInutilizacao();

    TTipo tipo_;
    data::TMemDataSet dados_;
    report::TRelatorio r_;
};

} // namespace qelt::printouts::danfe
