#include "collection/banks/ailos/DescricoesAilos.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesAilos {

using F = TFormatoCampo;

namespace {} // namespace

const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Ailos 400 header"), 400,
                                      {{1, 19, F::K, "remessa", "01REMESSA01COBRANCA"},
                                       {20, 26, F::B},
                                       {27, 30, F::N, "agência"},
                                       {31, 31, F::A, "dígito da agência"},
                                       {32, 39, F::N, "conta"},
                                       {40, 40, F::A, "dígito da conta"},
                                       {41, 46, F::K, "zeros", "000000"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 94, F::A, "banco"},
                                       {95, 100, F::A, "data"},
                                       {101, 107, F::N, "número da remessa"},
                                       {108, 129, F::B},
                                       {130, 136, F::N, "convênio"},
                                       {137, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Ailos 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "7"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 21, F::N, "agência"},
                                       {22, 22, F::A, "dígito da agência"},
                                       {23, 30, F::N, "conta"},
                                       {31, 31, F::A, "dígito da conta"},
                                       {32, 38, F::N, "convênio"},
                                       {39, 63, F::A, "seu número"},
                                       {64, 80, F::N, "nosso número"},
                                       {81, 84, F::K, "zeros", "0000"},
                                       {85, 91, F::B},
                                       {92, 94, F::N, "modalidade"},
                                       {95, 101, F::K, "zeros 2", "0000000"},
                                       {102, 106, F::A, "característica"},
                                       {107, 108, F::A, "carteira"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "085"},
                                       {143, 146, F::K, "agência cobradora", "0000"},
                                       {147, 147, F::B},
                                       {148, 149, F::N, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::K, "instrução 2", "00"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::K, "data do desconto", "000000"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::K, "IOF", "0000000000000"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 271, F::A, "nome do pagador"},
                                       {272, 274, F::B},
                                       {275, 314, F::A, "endereço do pagador"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::D, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 391, F::A, "mensagem"},
                                       {392, 393, F::A, "dias de protesto"},
                                       {394, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& Multa400() {
    static const TDescricaoRegistro d(QStringLiteral("Ailos 400 multa"), 400,
                                      {{1, 1, F::K, "registro", "5"},
                                       {2, 3, F::K, "código do registro", "99"},
                                       {4, 4, F::K, "código da multa", "2"},
                                       {5, 10, F::A, "data da multa"},
                                       {11, 22, F::N, "multa"},
                                       {23, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Ailos 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::E, "dígito da agência"},
                                                  {36, 36, F::E, "dígito da conta"},
                                                  {60, 60, F::K, "documento", "1"},
                                                  {101, 106, F::K, "agência cobradora", "00000 "},
                                                  {224, 224, F::K, "código de baixa", "2"},
                                                  {225, 227, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(QStringLiteral("Ailos 240 segmento Q"), 240,
                                      DescricoesBase::SegmentoFebraban240(
                                          "Q", {{154, 154, F::K, "tipo de inscrição do avalista", "0"},
                                                {155, 169, F::K, "inscrição do avalista", "000000000000000"},
                                                {170, 209, F::B},
                                                {213, 232, F::B},
                                                {233, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Ailos 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R", {{19, 26, F::K, "data do desconto 2", "00000000"},
                                                  {27, 41, F::K, "valor do desconto 2", "000000000000000"},
                                                  {43, 50, F::K, "data do desconto 3", "00000000"},
                                                  {51, 65, F::K, "valor do desconto 3", "000000000000000"},
                                                  {90, 199, F::B}}));
    return d;
}

const TDescricaoRegistro& SegmentoS() {
    static const TDescricaoRegistro d(QStringLiteral("Ailos 240 segmento S"), 240,
                                      DescricoesBase::SegmentoFebraban240("S"));
    return d;
}

QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),
            &Detalhe400(),
            &Multa400(),
            &DescricoesBase::Trailer400(),
            &DescricoesBase::HeaderArquivo240(),
            &DescricoesBase::HeaderLote240(),
            &SegmentoP(),
            &SegmentoQ(),
            &SegmentoR(),
            &SegmentoS(),
            &DescricoesBase::TrailerLote240(),
            &DescricoesBase::TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesAilos
