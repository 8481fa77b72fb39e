/*
 * Builds the seven 240-character record layouts of a Sulcredi remittance by taking the FEBRABAN
 * base of each kind and giving it the bank's own fields. Ranges count from 1 and include both
 * ends, and an F::K field carries its fixed text in the list, as long as its range. The remaining
 * values are supplied by name when the bank class fills a record. Each layout is a local static,
 * made on the first call and kept until the program ends, so the references and the pointers
 * collected by Todas stay valid.
 */
#include "collection/banks/sulcredi/DescricoesSulcredi.h"
#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesSulcredi {

using F = TFormatoCampo;

namespace {} // namespace

// The convênio takes 20 positions here, 33 to 52, and the account digits follow at 71 and 72. The
// bank number is a constant, so no caller has to supply it.
const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderArquivo,
                                            {{1, 3, F::K, "banco", "322"},
                                             {33, 52, F::D, "convênio"},
                                             {71, 71, F::E, "dígito da conta"},
                                             {72, 72, F::A, "dígito da agência/conta"},
                                             {167, 171, F::N, "densidade"}}));
    return d;
}

// The convênio and the account digits sit one position further right than in the file header (34
// to 53, 72 and 73), which is why the two lists cannot be shared.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{1, 3, F::K, "banco", "322"},
                                             {34, 53, F::D, "convênio"},
                                             {72, 72, F::E, "dígito da conta"},
                                             {73, 73, F::A, "dígito da agência/conta"}}));
    return d;
}

// The nosso número field holds exactly the 20 digits of convênio, "9", number and check digit. The
// write-off days must accept text as well as digits, because GerarRegistroTransacao240 sends three
// blanks for a title without a write-off. Here the bank number is an argument of the base function
// and not a field of the list.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P",
                                            {{37, 37, F::A, "dígito da agência/conta"},
                                             {38, 57, F::N, "nosso número"},
                                             {59, 59, F::A, "tipo de carteira"},
                                             {61, 61, F::K, "emissão", "2"},
                                             {62, 62, F::K, "distribuição", "2"},
                                             {106, 106, F::K, "dígito da cobradora", "0"},
                                             {225, 227, F::A, "dias de baixa"},
                                             {240, 240, F::K, "uso livre", "1"}},
                                            "322"));
    return d;
}

// The CEP is split over two numeric fields of five and three digits: 88010400 goes out as 88010
// and 400.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240("Q", {{129, 133, F::N, "CEP"}, {134, 136, F::N, "sufixo do CEP"}},
                                            "322"));
    return d;
}

// The second and third discounts and the debit account are constant zeros, so the bank class
// supplies only the fine for this segment. A constant keeps the width of its range: 27 to 41 takes
// fifteen zeros.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R",
                                            {{19, 26, F::K, "data do desconto 2", "00000000"},
                                             {27, 41, F::K, "valor do desconto 2", "000000000000000"},
                                             {43, 50, F::K, "data do desconto 3", "00000000"},
                                             {51, 65, F::K, "valor do desconto 3", "000000000000000"},
                                             {90, 199, F::B},
                                             {208, 210, F::K, "banco de débito", "000"},
                                             {211, 215, F::K, "agência de débito", "00000"}},
                                            "322"));
    return d;
}

// GerarRegistroTrailler240 fills totals for simple collection alone. The totals of the other
// portfolios, 69 positions from 47 to 115, are therefore a single constant of zeros.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::TrailerLote,
            {{1, 3, F::K, "banco", "322"},
             {47, 115, F::K, "outras carteiras",
              "000000000000000000000000000000000000000000000000000000000000000000000"}}));
    return d;
}

// Nothing but the bank number differs from the FEBRABAN base.
const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sulcredi 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{1, 3, F::K, "banco", "322"}}));
    return d;
}

// Lists the layouts in the order their records take in a file. The pointers refer to the statics
// above and must not be deleted, and a new layout has to be added here to be part of the list.
QList<const TDescricaoRegistro*> Todas() {
    return {&HeaderArquivo240(), &HeaderLote240(),  &SegmentoP(),        &SegmentoQ(),
            &SegmentoR(),        &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesSulcredi
