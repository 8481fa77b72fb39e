/*
 * Translates occurrence codes and motive codes for the Cresol SCRS family. Occurrences are handed
 * on to Bradesco's tables. Motive texts come from tables built on first use and kept for the rest
 * of the run: MotivosCresol holds one written out here and completed from Bradesco's data, while
 * MotivoInteiro adapts copies of Bradesco's own. A lookup needs both the occurrence type and the
 * code, since the same code can mean different things under different types. A code that is not
 * found still gives a text, made of the padded code and a general ending.
 */
#include "collection/banks/cresol/TabelasCresolSCRS.h"

#include "collection/BoletoUtil.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

namespace qelt::collection::TabelasCresolSCRS {

using namespace Qt::Literals::StringLiterals;

// This function and the three after it only forward to OcorrenciasBradesco, so a change to
// Bradesco's occurrence tables shows up here as well.
TVizeTipoOcorrencia CodOcorrenciaToTipo(int codigo, bool c240) {
    return OcorrenciasBradesco::Tipo(codigo, c240);
}

QString TipoOcorrenciaToCod(TVizeTipoOcorrencia tipo, bool c240) {
    return OcorrenciasBradesco::Codigo(tipo, c240);
}

QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia tipo, bool c240) {
    return OcorrenciasBradesco::Descricao(tipo, c240, true);
}

TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) {
    return OcorrenciasBradesco::TipoRemessa(codigo, true);
}

namespace {

// Builds the motives shared by the refusal types: the fixed rows first, then every number from 00
// to 99 that they lack. The result has 110 rows, the ten letter codes and one hundred numbers, so
// a two-digit number always has a text in this group.
std::vector<TMotivoTexto> GrupoRejeicaoCresol() {
    std::vector<TMotivoTexto> v = {
        {u"A1"_s, u"A1-Rejeição da alteração do número controle do participante"_s},
        {u"A2"_s, u"A2-Rejeição da alteração dos dados do sacado"_s},
        {u"A3"_s, u"A3-Rejeição da alteração dos dados do sacador/avalista"_s},
        {u"A4"_s, u"A4-Sacado DDA"_s},
        {u"A5"_s, u"A5-Registro rejeitado – título sem pagamento"_s},
        {u"A6"_s, u"A6-Registro rejeitado – título já baixado"_s},
        {u"A7"_s, u"A7-Título não encontrado"_s},
        {u"A8"_s, u"A8-Dados da conta inválidos"_s},
        {u"A9"_s, u"A9-Título com registro pendente"_s},
        {u"B1"_s, u"B1-Autoriza recebimento parcial"_s},
        {u"00"_s, u"00-Ocorrência aceita, entrada confirmada"_s},
        {u"01"_s, u"01-Código do Banco Inválido"_s},
        {u"08"_s, u"08-Nosso Número Inválido"_s},
        {u"48"_s, u"48-CEP Inválido"_s},
        {u"99"_s, u"99-Rejeição da alteração do número do título dado pelo cedente"_s},
    };
    // The other numbers keep Bradesco's wording of the refused instruction, or read as a
    // refusal with their code.
    const TTabelaMotivosTexto& bradesco = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
    for (int c = 0; c <= 99; ++c) {
        const QString codigo = CampoZ(c, 2);
        // The fixed wording wins over Bradesco's. Codes are compared as text, so a fixed row needs
        // its leading zero: written as "8", it would not stop the loop from adding "08" a second
        // time.
        if (std::ranges::any_of(v, [&codigo](const TMotivoTexto& m) { return m.codigo == codigo; })) continue;
        QString texto;
        // Bradesco's text is looked up under toRetornoComandoRecusado, whichever of the group's
        // types is later asked for. If Bradesco had no text for 02, the row would read
        // "02-Rejeição por motivo 02".
        if (!bradesco.Buscar(toRetornoComandoRecusado, codigo, texto))
            texto = codigo + u"-Rejeição por motivo "_s + codigo;
        v.push_back({codigo, texto});
    }
    return v;
}

// Unlike the refusal group, this one is not filled up: 16 to 29 and everything above 37 have no
// row. MotivoCresol answers those with its general ending, for example "20 - Outros Motivos".
std::vector<TMotivoTexto> GrupoLiquidacaoCresol() {
    std::vector<TMotivoTexto> v = {
        {u"00"_s, u"00-Ocorrência aceita, liquidação normal"_s},
        {u"01"_s, u"01-Por Saldo"_s},
        {u"02"_s, u"02-Por Conta"_s},
        {u"03"_s, u"03-Liquidação no Guichê de Caixa em Dinheiro"_s},
        {u"04"_s, u"04-Compensação Eletrônica"_s},
        {u"05"_s, u"05-Compensação Convencional"_s},
        {u"06"_s, u"06-Por Meio Eletrônico"_s},
        {u"07"_s, u"07-Após Feriado Local"_s},
        {u"08"_s, u"08-Em Cartório"_s},
        {u"09"_s, u"09-Comandada Banco"_s},
        {u"10"_s, u"10-Comandada Cliente Arquivo"_s},
        {u"11"_s, u"11-Comandada Cliente On-line"_s},
        {u"12"_s, u"12-Decurso Prazo - Cliente"_s},
        {u"13"_s, u"13-Decurso Prazo - Banco"_s},
        {u"14"_s, u"14-Protestado"_s},
        {u"15"_s, u"15-Título Excluído"_s},
        {u"30"_s, u"30-Liquidação no Guichê de Caixa em Cheque"_s},
        {u"31"_s, u"31-Liquidação em banco correspondente"_s},
        {u"32"_s, u"32-Liquidação Terminal de Auto-Atendimento"_s},
        {u"33"_s, u"33-Liquidação na Internet (Home banking)"_s},
        {u"34"_s, u"34-Liquidado Office Banking"_s},
        {u"35"_s, u"35-Liquidado Correspondente em Dinheiro"_s},
        {u"36"_s, u"36-Liquidado Correspondente em Cheque"_s},
        {u"37"_s, u"37-Liquidado por meio de Central de Atendimento (Telefone)"_s},
    };
    return v;
}

} // namespace

// The table is a function-local static: the first call builds it, later calls return the same
// object, and the reference stays valid until the program ends.
const TTabelaMotivosTexto& MotivosCresol() {
    static const TTabelaMotivosTexto tabela([] {
        // Each group pairs a list of types with the motives they share, and each type stands in
        // one group only. The type decides the meaning: "08" is "Em Cartório" for a settled title
        // but an invalid nosso número for a refused baixa. Keep a new type out of the existing
        // lists if its codes read differently.
        std::vector<TTabelaMotivosTexto::TGrupo> g = {
            {{toRetornoAbatimentoCancelado}, {{u"00"_s, u"00-Ocorrência aceita, abatimento cancelado"_s}}},
            {{toRetornoAbatimentoConcedido}, {{u"00"_s, u"00-Ocorrência aceita, abatimento concedido"_s}}},
            {{toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoOutrosDadosRejeitada,
              toRetornoComandoRecusado, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
              toRetornoRegistroRecusado},
             GrupoRejeicaoCresol()},
            {{toRetornoBaixadoInstAgencia},
             {{u"00"_s, u"00-Baixado conforme instruções da agência"_s},
              {u"14"_s, u"14-Título protestado"_s},
              {u"15"_s, u"15-Título excluído"_s},
              {u"16"_s, u"16-Título baixado pelo banco por decurso de prazo"_s},
              {u"20"_s, u"20-Título baixado e transferido para desconto"_s}}},
            {{toRetornoBaixadoViaArquivo, toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro},
             GrupoLiquidacaoCresol()},
            {{toRetornoBaixaRejeitada},
             {{u"00"_s, u"00-Ocorrência aceita"_s},
              {u"04"_s, u"04-Código de ocorrência não permitido para a carteira"_s},
              {u"07"_s, u"07-Agência/Conta/Dígito inválidos"_s},
              {u"08"_s, u"08-Nosso número inválido"_s},
              {u"10"_s, u"10-Carteira inválida"_s},
              {u"15"_s, u"15-Carteira/Agência/Conta/Nosso Número inválidos"_s},
              {u"40"_s, u"40-Título com ordem de protesto emitido"_s},
              {u"42"_s, u"42-Código para baixa/devolução inválido"_s},
              {u"60"_s, u"60-Movimento para título não cadastrado"_s},
              {u"77"_s, u"77-Transferência para desconto não permitido para a carteira"_s},
              {u"85"_s, u"85-Título com pagamento vinculado"_s}}},
            {{toRetornoDebitoTarifas}, MotivosFaixa(1, 20, "Tarifa/custas de cobrança")},
            {{toRetornoDesagendamentoDebitoAutomatico},
             {{u"81"_s, u"81-Tentativas esgotadas, baixado"_s},
              {u"82"_s, u"82-Tentativas esgotadas, pendente"_s},
              {u"83"_s, u"83-Cancelado pelo sacado e mantido pendente, conforme negociação"_s},
              {u"84"_s, u"84-Cancelado pelo sacado e baixado, conforme negociação"_s}}},
            {{toRetornoEntradaEmCartorio},
             {{u"G2"_s, u"G2-Título aceito: sem o pagamento da custa"_s},
              {u"G3"_s, u"G3-Título aceito: com o pagamento da custa"_s},
              {u"G4"_s, u"G4-Título aceito: entrada devolvida pelo cartório"_s},
              {u"G6"_s, u"G6-Título aceito: com a custa paga pelo cedente"_s},
              {u"G7"_s, u"G7-Título aceito: com a custa paga pelo sacado"_s}}},
            {{toRetornoEntradaRejeitaCEPIrregular}, {{u"48"_s, u"48-CEP irregular"_s}}},
            {{toRetornoLiquidadoEmCartorio}, {{u"00"_s, u"00-Ocorrência aceita, liquidação em cartório"_s}}},
            {{toRetornoOcorrenciasDoSacado},
             {{u"M2"_s, u"M2-Não reconhecimento da dívida pelo sacado"_s},
              {u"78"_s, u"78-Sacado alega que faturamento é indevido"_s},
              {u"116"_s, u"116-Sacado aceita/reconhece o faturamento"_s}}},
            {{toRetornoRecebimentoInstrucaoProtestar},
             {{u"A"_s, u"A-Aceito"_s}, {u"D"_s, u"D-Desprezado"_s}}},
            {{toRetornoRecebimentoInstrucaoSustarProtesto},
             {{u"00"_s, u"00-Ocorrência aceita, sustação de protesto"_s}}},
            {{toRetornoVencimentoAlterado}, {{u"00"_s, u"00-Ocorrência aceita, vencimento alterado"_s}}},
            {{toRetornoEntradaNegativacaoRejeitada, toRetornoExclusaoNegativacaoRejeitada},
             {{u"S1"_s, u"S1 – Rejeitado pela empresa de negativação parceira."_s}}},
            {{toRetornoExcusaoNegativacaoOutrosMotivos},
             {{u"N1"_s, u"N1-Exclusão solicitada pelo cedente"_s},
              {u"N2"_s, u"N2-Exclusão por liquidação do título"_s},
              {u"N3"_s, u"N3-Exclusão por baixa do título"_s},
              {u"N4"_s, u"N4-Exclusão por decisão judicial"_s},
              {u"N5"_s, u"N5-Diversos"_s}}},
            {{toRetornoOcorrenciaInfOutrosMotivos},
             {{u"N4"_s, u"N4-Exclusão por decisão judicial"_s}, {u"N5"_s, u"N5-Diversos"_s}}},
        };
        return g;
    }());
    return tabela;
}

// Returns the table's text as it stands, since those texts already carry their code; only the
// fallback adds one.
QString MotivoCresol(TVizeTipoOcorrencia tipo, const QString& codigo) {
    QString texto;
    if (MotivosCresol().Buscar(tipo, codigo, texto)) return texto;
    const QString prefixo = PadLeft(codigo, 2, u'0');
    // A type the table covers gets "Outros Motivos", any other "Motivos não identificados". The
    // two refused negativação types have a row (S1) but are deliberately kept with the second
    // ending: code "7" gives "07 - Motivos não identificados".
    const bool outros = MotivosCresol().Trata(tipo) && tipo != toRetornoEntradaNegativacaoRejeitada &&
                        tipo != toRetornoExclusaoNegativacaoRejeitada;
    return prefixo + (outros ? u" - Outros Motivos"_s : u" - Motivos não identificados"_s);
}

// Looks up an integer code in an adapted copy of Bradesco's motives, with a variant for Sisprime.
// Both tables are built on the first call and then reused.
QString MotivoInteiro(TVizeTipoOcorrencia tipo, int codigo, bool sisprime) {
    static const TTabelaMotivosTexto tabelas[2] = {
        [] {
            // A copy by value: the removals and new texts below stay in this table and do not
            // reach Bradesco's shared one.
            TTabelaMotivosTexto t = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
            // With these groups gone, a motive of the three types is not found and gets the
            // general ending.
            for (auto tp :
                 {toRetornoAbatimentoCancelado, toRetornoAbatimentoConcedido, toRetornoVencimentoAlterado})
                t.RemoverGrupo(tp);
            TTabelaMotivosTexto::TGrupo& confirmado = t.Grupo(toRetornoRegistroConfirmado);
            // Codes are searched here as the text of an integer, so a row starting with P could
            // not be reached anyway.
            std::erase_if(confirmado.motivos,
                          [](const TMotivoTexto& m) { return m.codigo.startsWith(u'P'); });
            t.Definir(toRetornoDesagendamentoDebitoAutomatico, u"83"_s,
                      u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"_s);
            t.Definir(toRetornoDesagendamentoDebitoAutomatico, u"84"_s,
                      u"84-Cancelado pelo sacado e baixado, conforme negociação"_s);
            t.Definir(toRetornoOcorrenciasDoSacado, u"78"_s, u"78-Sacado alega que faturamento e indevido"_s);
            t.Definir(toRetornoOcorrenciasDoSacado, u"116"_s, u"116-Sacado aceita/reconhece o faturamento"_s);
            t.Definir(toRetornoAlteracaoOutrosDadosRejeitada, u"88"_s,
                      u"88-E-mail Sacado não lido no prazo 5 dias"_s);
            t.Definir(toRetornoAlteracaoOutrosDadosRejeitada, u"91"_s, u"91-E-mail sacado não recebido"_s);
            // Each doubled backslash is an escape; the text itself has single ones.
            t.Definir(toRetornoBaixaRejeitada, u"15"_s,
                      u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"_s);
            // The four texts set for toRetornoRegistroRecusado have no code in front, so the
            // result for 46 starts with words, while the one for 83 above starts with "83-". Code
            // that reads the number back from the text cannot count on it.
            t.Definir(toRetornoRegistroRecusado, u"46"_s, u"Tipo/numero inscricao sacado invalido"_s);
            t.Definir(toRetornoRegistroRecusado, u"47"_s, u"Endereco sacado nao informado"_s);
            t.Definir(toRetornoRegistroRecusado, u"69"_s,
                      u"Debito nao agendado - Sacado nao consta no cadastro de autorizante"_s);
            t.Definir(toRetornoRegistroRecusado, u"70"_s,
                      u"Debito nao agendado - Cedente nao autorizado pelo sacado"_s);
            return t;
        }(),
        [] { return TTabelaMotivosTexto(); }(),
    };
    // Starts from the finished first table, so every adjustment above holds for Sisprime too,
    // while the changes made here stay out of the other banks' texts.
    static const TTabelaMotivosTexto sisprimeTabela = [] {
        TTabelaMotivosTexto t = tabelas[0];
        TTabelaMotivosTexto::TGrupo& confirmado = t.Grupo(toRetornoRegistroConfirmado);
        std::erase_if(confirmado.motivos, [](const TMotivoTexto& m) { return m.codigo == u"76"; });
        t.Definir(toRetornoRegistroConfirmado, u"27"_s, u"27-Valor/taxa de juros de mora inválido"_s);
        return t;
    }();
    QString texto;
    // The code is searched without padding: 5 is looked up as "5", and only the fallback pads it,
    // giving "05 - Outros Motivos". Unlike MotivoCresol, there is a single ending, used even for a
    // type the table does not cover.
    if ((sisprime ? sisprimeTabela : tabelas[0]).Buscar(tipo, QString::number(codigo), texto)) return texto;
    return PadLeft(QString::number(codigo), 2, u'0') + u" - Outros Motivos"_s;
}

} // namespace qelt::collection::TabelasCresolSCRS
