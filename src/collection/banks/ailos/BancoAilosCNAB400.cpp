#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/ailos/BancoAilos.h"
#include "collection/banks/comum/Comum.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

void TVizeBancoAilos::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(DescricoesDados::Registro(u"ailos", u"Header400"), Fontes(nullptr, NumeroRemessa));
    registro.Campo(u"banco.numero_nome", CampoZ(fpNumero, 3) + fpNome)
        .Campo(u"cedente.convenio", StrToInt64Def(OnlyNumber(c.Convenio), 0));
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoAilos::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const qsizetype linhas = aRemessa.size();

    const QString movimento =
        TextosDados::CodigoDoTipo(u"ailos", u"MovimentoAilos400", t.OcorrenciaOriginal.Tipo, u"01");
    QString instrucao = u"00"_s;
    QString diasProtesto = u"  "_s;
    if ((movimento == u"01" || movimento == u"09") && t.DataProtesto().isValid() &&
        t.DataProtesto() > t.Vencimento()) {
        instrucao = u"06"_s;
        diasProtesto = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    } else if (movimento == u"02") {
        instrucao = u"44"_s;
    }

    const QString caracteristica = Comum::TipoCobranca(InteiroEstrito(t.Carteira()), t.CaracTitulo);
    const QString tipoPagador = Comum::CodigoPessoa(s.Pessoa, u"00");

    const char* especie = TextosDados::TextoDoCodigo(u"ailos", u"Especies400", t.EspecieDoc);
    TRegistroCNAB detalhe(DescricoesDados::Registro(u"ailos", u"Detalhe400"), Fontes(ATitulo));
    detalhe.Campo(u"cedente.convenio", OnlyNumber(c.Convenio))
        .Campo(u"titulo.nosso_numero", MontarCampoNossoNumero(ATitulo))
        .Campo(u"modalidade", StrToInt64Def(c.Modalidade, 0))
        .Campo(u"caracteristica", caracteristica)
        .Campo(u"movimento", movimento)
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : u"00"_s)
        .Campo(u"instrucao.1", instrucao)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"sacado.tipo_inscricao", tipoPagador)
        .Campo(u"sacado.endereco", s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed())
        .Campo(u"sacado.bairro", s.Bairro.trimmed())
        .Campo(u"sacado.cidade", s.Cidade.trimmed())
        .Campo(u"mensagem", t.Mensagem.value(0))
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", qint64(linhas + 1));
    aRemessa.append(detalhe.TextoMaiusculo());

    if (t.PercentualMulta > 0) {
        TRegistroCNAB multa(DescricoesDados::Registro(u"ailos", u"Multa400"));
        multa.Data(u"multa.data", t.DataMoraJuros)
            .Valor(u"multa.valor", t.PercentualMulta)
            .Campo(u"registro.sequencia", qint64(linhas + 2));
        aRemessa.append(multa.TextoMaiusculo());
    }
}

void TVizeBancoAilos::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    const int codigo = StrToIntDef(ocorrencia, 0);
    const QString motivo = Ler(ALinha, u"Retorno400", u"motivo").toString();
    // A blank motive is no motive; anything else must be a number.
    if (codigo >= 2 && codigo <= 10 && !motivo.trimmed().isEmpty()) {
        AdicionarMotivo(t, motivo, InteiroEstrito(motivo));
    }
    static const int kLiquidacoes[] = {5, 6, 7, 8, 15, 46};
    if (std::find(std::begin(kLiquidacoes), std::end(kLiquidacoes), codigo) != std::end(kLiquidacoes)) {
        t.CodigoLiquidacao = ocorrencia;
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
}

} // namespace qelt::collection
