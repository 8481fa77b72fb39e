// MoneyPlus: Bradesco numbering under bank 274, its CNAB 400 variants and CNAB 240 segments.
#include "collection/banks/moneyplus/BancoBradescoMoneyPlus.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Turns a title into remittance text for either layout. In CNAB 400 the file's version selects the
// content of several detail fields and which extra records follow; each record takes its sequence
// from the length of the list, so records must be appended in the order they are numbered. In CNAB
// 240 a title becomes three segments numbered from its place in the boleto's list, the first of
// them built by Bradesco's code. Field positions come from the stored record descriptions.
QELT_REGISTRAR_BANCO(TVizeBancoBradescoMoneyPlus, cobMoneyPlus);

TVizeBancoBradescoMoneyPlus::TVizeBancoBradescoMoneyPlus(TVizeBanco* AOwner)
    : TVizeBancoFamiliaBradesco(AOwner, u"moneyplus", u"Identidade", true) {}

QString TVizeBancoBradescoMoneyPlus::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    // CNAB 240 and version 2 take the common codes; the other versions the bank's, none for another species.
    if (VIZeBoleto().LayoutRemessa == c240 || fpLayoutVersaoArquivo == 2)
        return TVizeBancoClass::DefineEspecieDoc(ATitulo);
    // Each row needs two entries, the species and its code. Case is ignored and the first match
    // wins.
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"moneyplus", u"Especies400"))
        if (ATitulo->EspecieDoc.compare(QLatin1StringView(l[0]), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(l[1]);
    return {};
}

// Passing the account through a number drops its leading zeros: 0012345 prints as 12345, and an
// account that is not numeric prints as 0. Only the last four characters of the agency are kept.
QString TVizeBancoBradescoMoneyPlus::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia().right(4) + u" / "_s + QString::number(StrToInt64Def(c.Conta(), 0)) + u'-' +
           c.ContaDigito;
}

void TVizeBancoBradescoMoneyPlus::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const int versao = fpLayoutVersaoArquivo;
    const bool v2 = versao == 2;
    QString nosso, digito;
    // Fills both strings by reference. The digit is used again in the guarantor's record of
    // version 2, so the two records agree.
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const QDate desconto = t.DataDesconto;
    // The same stretch of the record has two uses: version 2 puts the first message there, or
    // nothing if there is none, and the other versions put the guarantor's inscription code,
    // document in 14 positions and name in 40.
    const QString fim = v2 ? (t.Mensagem.isEmpty() ? QString() : t.Mensagem.value(0))
                           : CodigoInscricaoAvalista(ATitulo) + CampoN(OnlyNumber(a.CNPJCPF), 14) +
                                 CampoA(a.NomeAvalista, 40);

    // The fine goes as hundredths of a percent, rounded half to even, so a rate of 2.5 is sent as
    // 250.
    TRegistroCNAB d(DescricoesDados::Registro(u"moneyplus", u"DetalheMoneyPlus400"), Fontes(ATitulo));
    d.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"conta.dv", c.ContaDigito.trimmed())
        .Campo(u"debito.banco", v2 ? u"274"_s : u"000"_s)
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.percentual", RoundHalfEven(TVizeBancoBradesco::PercentualMultaRemessa(ATitulo) * 100))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Valor(u"desconto.por_dia", t.ValorDescontoAntDia)
        .Campo(u"emissao_debito", v2 ? u"  "_s : IdentificacaoEmissaoBoleto(ATitulo) + u'N')
        .Campo(u"rateio_operacao", v2 ? u" 01"_s : u"2  "_s)
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"instrucoes", v2 ? u"    "_s : MontarInstrucoesProtesto400(ATitulo))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"sacado.mensagem", s.Mensagem)
        .Campo(u"avalista_ou_mensagem", fim)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    QString detalhe = d.Texto();
    // Only the first invoice's key is sent. It is added after the described fields, so a title
    // with an invoice has a longer line than one without.
    if (t.ListaDadosNFe().Count() > 0) detalhe += t.ListaDadosNFe()[0]->ChaveNFe;
    aRemessa.append(MaiusculasAZ(detalhe));

    // The detail is already in the list, so the size passed here counts it: 2 after a header and
    // one title.
    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagens.isEmpty()) aRemessa.append(MaiusculasAZ(mensagens));
    // Both records below depend on the guarantor's name, and versions other than 2 and 3 write
    // neither of them.
    if (a.NomeAvalista.isEmpty()) return;
    if (versao == 3) {
        TRegistroCNAB r(DescricoesDados::Registro(u"moneyplus", u"PagadorMoneyPlus400"), Fontes(ATitulo));
        // value(i) gives an empty text past the last message, so a title with fewer than four
        // leaves the remaining fields empty.
        for (int i = 0; i < 4; ++i)
            r.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
        r.Campo(u"registro.sequencia", aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    } else if (v2) {
        // City and state take 20 and 2 positions, so the record keeps its 400.
        TRegistroCNAB r(DescricoesDados::Registro(u"moneyplus", u"AvalistaMoneyPlus400"), Fontes(ATitulo));
        r.Campo(u"avalista.endereco", a.Logradouro)
            .Campo(u"conta", c.Conta())
            .Campo(u"titulo.nosso_numero", t.NossoNumero())
            .Campo(u"titulo.nosso_numero.dv", digito)
            .Campo(u"registro.sequencia", aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    }
}

QString TVizeBancoBradescoMoneyPlus::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const int indice = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    // Three segments per title: the third title has index 2 and base 6, so its segments are 7, 8
    // and 9. A title that is not in the list has index -1, which is raised to 0 and numbered as
    // the first.
    const qint64 base = qint64(qMax(0, indice)) * 3;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const int banco = fpAOwner->Numero();
    const QString p = TVizeBancoBradesco::SegmentoP240(*this, ATitulo, banco, base + 1);

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q(DescricoesDados::Registro(u"moneyplus", u"SegmentoQMoneyPlus"), Fontes(ATitulo));
    // Anyone who is not pJuridica is sent as 1.
    q.Campo(u"banco", banco)
        .Campo(u"lote.sequencia", base + 2)
        .Campo(u"movimento", movimento)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento);

    TRegistroCNAB r(DescricoesDados::Registro(u"moneyplus", u"SegmentoRMoneyPlus"), Fontes(ATitulo));
    r.Campo(u"banco", banco)
        .Campo(u"lote.sequencia", base + 3)
        .Campo(u"movimento", movimento)
        .Campo(u"multa.codigo", CodigoMultaRemessa(ATitulo))
        .Campo(u"multa.data", DataMultaFormatada(ATitulo, u"ddmmyyyy"_s))
        .Campo(u"multa.valor", TVizeBancoBradesco::ValorOuZeros(t.PercentualMulta));
    // The order of the lines must follow the numbers given above: P is base + 1, Q is base + 2 and
    // R is base + 3.
    return Linhas({p, q.Texto(), r.Texto()});
}

} // namespace qelt::collection
