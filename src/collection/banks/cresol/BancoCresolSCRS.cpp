// Cresol SCRS: Bradesco's numbering and CNAB 400 with the cooperative's tables.
#include "collection/banks/cresol/BancoCresolSCRS.h"
#include "collection/DescricoesDados.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoCresolSCRS, cobBancoCresolSCRS);

TVizeBancoCresolSCRS::TVizeBancoCresolSCRS(TVizeBanco* AOwner, QStringView identidade)
    : TVizeBancoFamiliaBradesco(AOwner, u"cresol", identidade, true) {}

// The wording matches the exception in GerarRegistroTransacao240, so keep the two in step. Other
// variants go straight to TVizeBancoClass for their message.
QString TVizeBancoCresolSCRS::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa240 ? u"CNAB 240 não implementado para esse Banco!"_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

// This version only refuses. TVizeBancoCresol overrides it with a generator that writes the
// segments.
QString TVizeBancoCresolSCRS::GerarRegistroTransacao240(TVizeTitulo*) {
    throw qelt::Exception(u"CNAB 240 não implementado para esse Banco!"_s);
}

// The digit covers the carteira followed by the number: "09" and "12345678901" are checked as
// "0912345678901". The same number under another carteira can therefore have another digit.
QString TVizeBancoCresolSCRS::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ATitulo->NossoNumero());
}

// The order is agency, carteira, nosso número, account. The agency is read as a number and padded
// to four, so "123" gives "0123" and text that is not a number gives "0000".
QString TVizeBancoCresolSCRS::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::CampoLivre({CampoZ(StrToInt64Def(Cedente().Agencia(), 0), 4),
                                          ATitulo->Carteira(), ATitulo->NossoNumero(), Cedente().Conta()});
}

// Agency "123" with digit "4" and account "56789" with digit "0" print as "0123-4/56789-0". Only
// the agency is padded; the account is shown as stored.
QString TVizeBancoCresolSCRS::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return CampoZ(StrToInt64Def(c.Agencia(), 0), 4) + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' +
           c.ContaDigito;
}

// Appends one detail record to the caller's list, and a message record after it when the title has
// more than one message line.
void TVizeBancoCresolSCRS::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    // Both are filled by the call below and used in both records, so detail and message carry the
    // same number and digit.
    QString nosso, digito;
    NossoNumeroRemessa400(ATitulo, nosso, digito);
    const QDate desconto = t.DataDesconto;
    const qint64 carteira = StrToInt64Def(t.Carteira().trimmed(), 0);

    TRegistroCNAB d(DescricoesDados::Registro(u"cresol", u"DetalheCresolSCRS400"), Fontes(ATitulo));
    // The fine rate is sent as a whole number of hundredths: 2.5 becomes 250. The species passes
    // the title's own trimmed code as the fallback. The sequence follows from the lines already in
    // the list, so with one line there this record is number 2.
    d.Campo(u"titulo.carteira", carteira)
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.percentual", RoundHalfEven(TVizeBancoBradesco::PercentualMultaRemessa(ATitulo) * 100))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"boleto.emissao", t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s)
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"cresol", u"ComandoCresolSCRS", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie",
               OcorrenciasBradesco::Especie(u"cresol", u"EspeciesSCRS", t.EspecieDoc.trimmed(),
                                            t.EspecieDoc.trimmed()))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", QStringList{s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF}.join(u' '))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    // Taken before the append, so the message record can be numbered from it: with one line
    // present, the detail is 2 and the message antes + 2 = 3.
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(d.Texto()));
    if (t.Mensagem.size() > 1) {
        TRegistroCNAB m(RegistroDaPasta(u"Mensagens400"), Fontes(ATitulo));
        for (int i = 1; i <= 4; ++i)
            m.Campo(u"mensagem.%1"_s.arg(i + 1), t.Mensagem.value(i));
        m.Campo(u"titulo.carteira", carteira)
            .Campo(u"titulo.nosso_numero", nosso)
            .Campo(u"titulo.nosso_numero.dv", digito)
            .Campo(u"registro.sequencia", qint64(antes + 2));
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
}

void TVizeBancoCresolSCRS::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    // Convenio is reduced to its digits first, so punctuation in the configured value has no
    // effect.
    LerCedenteRetorno400(ARetorno, OnlyNumber(Cedente().Convenio), false);
}

void TVizeBancoCresolSCRS::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const int codigo = StrToIntDef(Ler(ALinha, leitura.ocorrencia), 0);
    // Occurrence 19 carries its answer in a field of its own, so the method returns before the
    // motive pairs are read. Any answer other than "A", a blank included, is described as "D -
    // Desprezado".
    if (codigo == 19) {
        const QString resposta = Ler(ALinha, u"Retorno400", u"protesto.resposta").toString();
        return AdicionarMotivo(t, resposta, resposta == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
    }
    // For these occurrences the first pair is recorded whatever it holds, even "00" or blanks.
    const bool sempre =
        codigo == 2 || codigo == 6 || codigo == 9 || codigo == 10 || codigo == 15 || codigo == 17;
    const QString motivos = Ler(ALinha, u"Retorno400", u"motivos").toString();
    // The field holds five codes of two characters. "0048000000" under occurrence 2 records 00 and
    // 48, both described by the motive table. Under occurrence 3 the 00 becomes "Sem Motivo" and
    // 48 is still looked up. Later pairs that are "00" or blank are skipped.
    for (int k = 0; k < 5; ++k) {
        const QString motivo = motivos.mid(2 * k, 2);
        const bool vazio = motivo.trimmed().isEmpty() || motivo == u"00";
        // Must come before the general branch, which would pass over this "00" as empty.
        if (k == 0 && !sempre && motivo == u"00") {
            AdicionarMotivo(t, u"00"_s, u"Sem Motivo"_s);
        } else if ((k == 0 && (sempre || !vazio)) || (k > 0 && !vazio)) {
            AdicionarMotivo(t, motivo);
        }
    }
}

// Looks the motive up in the "cresol" data and falls back to the padded code with one of two
// endings. TabelasCresolSCRS::MotivoCresol applies the same fallback rule to a table built in
// code, so a change to the rule belongs in both.
QString TVizeBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                           const QString& CodMotivo) {
    const TTabelaMotivosTexto& motivos = TTabelaMotivosTexto::Dados(u"cresol", u"Motivos");
    QString texto;
    if (motivos.Buscar(TipoOcorrencia, CodMotivo, texto)) return texto;
    // The two refused negativação types get the "não identificados" ending even when the table
    // handles them.
    const bool outros = motivos.Trata(TipoOcorrencia) &&
                        TipoOcorrencia != toRetornoEntradaNegativacaoRejeitada &&
                        TipoOcorrencia != toRetornoExclusaoNegativacaoRejeitada;
    return PadLeft(CodMotivo, 2, u'0') +
           (outros ? u" - Outros Motivos"_s : u" - Motivos não identificados"_s);
}

} // namespace qelt::collection
