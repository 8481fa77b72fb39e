// Ailos: motive texts of the returns, by layout and occurrence.
#include "collection/Boleto.h"
#include "collection/TextosDados.h"
#include "collection/banks/ailos/BancoAilos.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

using TMotivoAilos = TCodigoTexto;

// Rejections of entries and instructions (movements 02, 03 and 26): one text for every
// motive from 01 to 95.
const char* const kRejeicoesAilos240[95] = {
    "01-Código do Banco Inválido",
    "02-Código do Registro Detalhe Inválido",
    "03-Código do Segmento Inválido",
    "04-Código de Movimento Não Permitido para Carteira",
    "05-Código de Movimento Inválido",
    "06-Tipo/Número de Inscrição do Cedente Inválidos",
    "07-Agência/Conta/DV Inválido",
    "08-Nosso Número Inválido",
    "09-Nosso Número Duplicado",
    "10-Carteira Inválida",
    "11-Forma de Cadastramento do Título Inválido",
    "12-Tipo de Documento Inválido",
    "13-Identificação da Emissão do Bloqueto Inválida",
    "14-Identificação da Distribuição do Bloqueto Inválida",
    "15-Características da Cobrança Incompatíveis",
    "16-Data de Vencimento Inválida",
    "17-Data de Vencimento Anterior a Data de Emissão",
    "18-Vencimento Fora do Prazo de Operação",
    "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias",
    "20-Valor do Título Inválido",
    "21-Espécie do Título Inválida",
    "22-Espécie do Título Não Permitida para a Carteira",
    "23-Aceite Inválido",
    "24-Data da Emissão Inválida",
    "25-Data da Emissão Posterior a Data de Entrada",
    "26-Código de Juros de Mora Inválido",
    "27-Valor/Taxa de Juros de Mora Inválido",
    "28-Código do Desconto Inválido",
    "29-Valor do Desconto Maior ou Igual ao Valor do Título",
    "30-Desconto a Conceder Não Confere",
    "31-Concessão de Desconto - Já Existe Desconto Anterior",
    "32-Valor do IOF Inválido",
    "33-Valor do Abatimento Inválido",
    "34-Valor do Abatimento Maior ou Igual ao Valor do Título",
    "35-Valor a Conceder Não Confere",
    "36-Concessão de Abatimento - Já Existe Abatimento Anterior",
    "37-Código para Protesto Inválido",
    "38-Prazo para Protesto Inválido",
    "39-Pedido de Protesto Não Permitido para o Título",
    "40-Título com Ordem de Protesto Emitida",
    "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto",
    "42-Código para Baixa/Devolução Inválido",
    "43-Prazo para Baixa/Devolução Inválido",
    "44-Código da Moeda Inválido",
    "45-Nome do Sacado Não Informado",
    "46-Tipo/Número de Inscrição do Sacado Inválidos",
    "47-Endereço do Sacado Não Informado",
    "48-CEP Inválido",
    "49-CEP Sem Praça de Cobrança (Não Localizado)",
    "50-CEP Referente a um Banco Correspondente",
    "51-CEP incompatível com a Unidade da Federação",
    "52-Unidade da Federação Inválida",
    "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos",
    "54-Sacador/Avalista Não Informado",
    "55-Nosso número no Banco Correspondente Não Informado",
    "56-Código do Banco Correspondente Não Informado",
    "57-Código da Multa Inválido",
    "58-Data da Multa Inválida",
    "59-Valor/Percentual da Multa Inválido",
    "60-Movimento para Título Não Cadastrado",
    "61-Alteração da Agência Cobradora/DV Inválida",
    "62-Tipo de Impressão Inválido",
    "63-Entrada para Título já Cadastrado",
    "64-Número da Linha Inválido",
    "65-Código do Banco para Débito Inválido",
    "66-Agência/Conta/DV para Débito Inválido",
    "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto",
    "68-Débito Automático Agendado",
    "69-Débito Não Agendado - Erro nos Dados da Remessa",
    "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante",
    "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado",
    "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático",
    "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)",
    "74-Débito Não Agendado - Data Vencimento Inválida",
    "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado",
    "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido",
    "77-Transferência para Desconto Não Permitida para a Carteira do Título",
    "78-Data Inferior ou Igual ao Vencimento para Débito Automático",
    "79-Data Juros de Mora Inválido",
    "80-Data do Desconto Inválida",
    "81-Tentativas de Débito Esgotadas - Baixado",
    "82-Tentativas de Débito Esgotadas - Pendente",
    "83-Limite Excedido",
    "84-Número Autorização Inexistente",
    "85-Título com Pagamento Vinculado",
    "86-Seu Número Inválido",
    "87-E-mail/SMS enviado com sucesso",
    "88-E-mail Lido",
    "89-E-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto",
    "90-E-mail devolvido - caixa postal cheia",
    "91-E-mail/número do celular do sacado não informado",
    "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado",
    "93-Código para emissão de bloqueto não permite envio de e-mail",
    "94-Código da Carteira inválido para envio e-mail",
    "95-Contrato não permite o envio de e-mail",
};

// The vector is filled from TextosDados on the first call and kept until the program ends. Later
// calls hand out a reference to that same object, so callers may hold on to it, and the language
// makes the first fill happen once even when threads meet here.
const std::vector<TCodigoTexto>& kRecusasAilos400() {
    static const std::vector<TCodigoTexto> textos = TextosDados::Textos(u"ailos", u"Recusas400");
    return textos;
}

// Walks the table from the start and returns the text of the first entry with the code, so of two
// entries with the same code only the earlier one is ever seen. An empty table or an unknown code
// ends in outro, which means the caller's fallback is part of the normal result and not an error.
// The table can be any range whose elements have codigo and texto. Both texts go through fromUtf8
// because the literals hold accented letters.
template <class TLista> QString TextoMotivoAilos(const TLista& tabela, int codigo, const char* outro) {
    for (const auto& m : tabela)
        if (m.codigo == codigo) return QString::fromUtf8(m.texto);
    return QString::fromUtf8(outro);
}

} // namespace

// Picks the table by layout first and by occurrence second, then looks the motive up in it. Two
// kinds of miss must stay apart: an occurrence without a case gives an empty string, while a known
// occurrence with an unlisted motive gives a fixed "não mapeado" text. A caller that tests for an
// empty result therefore learns only that the occurrence has no motives here.
QString TVizeBancoAilos::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // The layout is read from the boleto on each call, so the same pair can change its meaning
    // with it. A confirmed entry with motive 8 gives "08-Nosso Número Inválido" under c240, but
    // under any other layout it is searched in kConfirmacoesAilos400.
    if (VIZeBoleto().LayoutRemessa == c240) {
        // Every branch returns, the default included, so control never falls out of this switch
        // into the one for the other layout.
        switch (TipoOcorrencia) {
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            // The array has no code field: the position is the motive minus one, so motive 20
            // reads element 19, "20-Valor do Título Inválido", and motive 95 reads the last
            // element, 94. The range test keeps 0, negative numbers and 96 upwards from reading
            // outside the array. An entry added or removed has to keep the sequence without gaps,
            // and the 95 here has to follow the array size.
            if (CodMotivo >= 1 && CodMotivo <= 95)
                return QString::fromUtf8(kRejeicoesAilos240[CodMotivo - 1]);
            // Reached by motive 0 as well as by numbers above 95. The text doesn't carry the
            // motive number, so whoever needs it must keep CodMotivo.
            return u"Ocorrencia(02,03,26)- retorno não mapeado"_s;
        case toRetornoDebitoTarifas:
            // The tariff motives come from the table under the "febraban" key, not from one under
            // "ailos", so a change to that table is not confined to this class if others ask for
            // it.
            return TextoMotivoAilos(TextosDados::Textos(u"febraban", u"Tarifas240"), CodMotivo,
                                    "Tarifas, retorno não mapeado");
        // These three occurrences share one table and one fallback. An unlisted motive of a
        // write-off is therefore worded "Liquidado, retorno não mapeado" in this layout, whereas
        // the other layout has a table and a fallback for write-offs alone.
        case toRetornoBaixado:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return TextoMotivoAilos(TextosDados::Textos(u"febraban", u"Liquidacoes240"), CodMotivo,
                                    "Liquidado, retorno não mapeado");
        default:
            return {};
        }
    }
    // Reached for every layout other than c240. The set of occurrences differs from the one above:
    // tariffs, refused entries and rejected instructions have no case here and give an empty
    // string, and refusals are worded only under toRetornoComandoRecusado.
    switch (TipoOcorrencia) {
    case toRetornoBaixado:
        return TextoMotivoAilos(TextosDados::Textos(u"ailos", u"kBaixasAilos400"), CodMotivo,
                                "Baixado, Motivo não mapeado");
    case toRetornoComandoRecusado:
        return TextoMotivoAilos(kRecusasAilos400(), CodMotivo, "Recusado, Motivo não mapeado");
    // Payment at the bank and payment at the notary's office use the same motives, so both have to
    // stay on this one table.
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
        return TextoMotivoAilos(TextosDados::Textos(u"ailos", u"kLiquidacoesAilos400"), CodMotivo,
                                "Liquidado, retorno não mapeado");
    case toRetornoRegistroConfirmado:
        return TextoMotivoAilos(TextosDados::Textos(u"ailos", u"kConfirmacoesAilos400"), CodMotivo,
                                "Confirmado, retorno não mapeado");
    // Empty rather than a fallback text, as in the default of the c240 switch, so both layouts
    // report an occurrence without motives in the same way.
    default:
        return {};
    }
}

} // namespace qelt::collection
