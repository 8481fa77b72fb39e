// Cresol (133): CNAB 240 segments and the header under the confederation's name.
#include "collection/banks/cresol/BancoCresol.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoCresol, cobBancoCresol);

namespace {

// Pre-printed by the bank: the bank issues it.
QString EmissaoCresol240(TVizeResponEmissao r) {
    // The last branch is a catch-all: a TVizeResponEmissao value not named above it goes out as 2
    // with no error, so a new member of the enum needs its own test here.
    return r == tbBancoEmite || r == tbBancoPreEmite ? u"1"_s
           : r == tbBancoReemite                     ? u"3"_s
           : r == tbBancoNaoReemite                  ? u"4"_s
                                                     : u"2"_s;
}

} // namespace

// The base constructor takes its data from "cresol" in both classes; only the identity key
// differs, replacing the default u"Identidade".
TVizeBancoCresol::TVizeBancoCresol(TVizeBanco* AOwner) : TVizeBancoCresolSCRS(AOwner, u"IdentidadeCresol") {}

// Segment R can also be written for a second or third discount alone. The fine then goes out as
// code 1 with a value of zero.
QString TVizeBancoCresol::CodigoMultaRemessa(TVizeTitulo* ATitulo) {
    return ATitulo->PercentualMulta > 0 ? u"2"_s : u"1"_s;
}

int TVizeBancoCresol::DefinePosicaoNossoNumeroRetorno() {
    return Posicao(Layout240() ? u"RetornoT" : u"Retorno400", u"titulo.nosso_numero").pos;
}

// Segment T returns the bank's whole 20-position field (38-57), right-aligned. Our segment P
// writes the eleven digits followed by their check digit there: a field with more significant
// digits than the nosso número holds carries that digit last, which is not part of the number.
QStringView TVizeBancoCresol::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    // The result is a view, not a copy, so the text it was read from has to outlive it.
    QStringView campo = Ler(ALinha, u"RetornoT", u"titulo.nosso_numero");
    // One character is kept, so a field of twenty zeros gives "0" and not an empty view.
    while (campo.size() > 1 && campo.front() == u'0')
        campo = campo.mid(1);
    // With a maximum of 11, "123456789015" is one digit too long and becomes "12345678901".
    if (campo.size() > fpTamanhoMaximoNossoNum) campo.chop(1);
    return campo;
}

// Number, hyphen, digit, as in "12345678901-5". GerarRegistroTransacao240 removes the hyphen
// again, so another separator here would end up in segment P.
QString TVizeBancoCresol::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// The guard has to exist before fpNome is overwritten, or there would be no earlier name to bring
// back. The inherited generator then runs while the replacement is in force.
QString TVizeBancoCresol::GerarRegistroHeader240(int NumeroRemessa) {
    TGuardaLayout guarda(*this); // the name comes back, also after a failure
    fpNome = u"CRESOL CONFEDERAÇÃO"_s;
    return TVizeBancoCresolSCRS::GerarRegistroHeader240(NumeroRemessa);
}

// Returns segments P and Q, plus R when needed, as one string. It also changes state: the title
// may get a person type and an interest code, and fpQtdRegsLote grows by two or three.
QString TVizeBancoCresol::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString nosso = t.NossoNumero();
    // A nosso número that is empty or all zeros goes out as it stands, without a check digit. Any
    // other loses its hyphen: "12345678901-5" becomes "123456789015".
    const QString campoNosso = StrToInt64Def(OnlyNumber(nosso), 0) == 0
                                   ? nosso
                                   : QString(MontarCampoNossoNumero(ATitulo)).remove(u'-');
    const QString comando =
        TextosDados::CodigoDoTipo(u"cresol", u"ComandoCresol240", t.OcorrenciaOriginal.Tipo, u"01");
    // A reference, so the person type set below is stored in the title itself. Up to 11 digits (a
    // CPF) means an individual, and more (a CNPJ has 14) a company; an empty document counts as an
    // individual. Segment Q reads the result.
    TVizeSacado& s = t.Sacado;
    s.Pessoa = OnlyNumber(s.CNPJCPF).size() <= 11 ? pFisica : pJuridica;
    // An interest code already on the title wins. Otherwise it is derived from CodigoMoraJuros,
    // but only when interest is charged, and kept on the title. The exception leaves before a
    // segment is numbered, so fpQtdRegsLote is still unchanged.
    if (t.CodigoMora().isEmpty() && t.ValorMoraJuros > 0) {
        if (t.CodigoMoraJuros == cjValorDia)
            t.SetCodigoMora(u"1"_s);
        else if (t.CodigoMoraJuros == cjTaxaMensal)
            t.SetCodigoMora(u"2"_s);
        else
            throw qelt::Exception(u"Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"_s);
    }
    const bool protesto = t.DiasDeProtesto() > 0;
    const QString dias = protesto ? QString::number(t.DiasDeProtesto()).left(2) : u"00"_s;
    const QString conta = c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1);
    // A date is written only when its amount is positive and the date itself is valid; otherwise a
    // null QDate is passed.
    const bool mora = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();
    const bool desconto = t.ValorDesconto > 0 && t.DataDesconto.isValid();

    // Each segment numbered in the lot, with the title's command; counted once written.
    QStringList segmentos;
    // The number is read from fpQtdRegsLote when the record is created, so each segment must be
    // appended before the next one is built. With 5 records in the lot, P takes 6, Q 7 and R 8.
    const auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(DescricoesDados::Registro(u"cresol", chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", fpQtdRegsLote + 1).Campo(u"movimento", comando);
        return r;
    };
    const auto anexar = [&](const TRegistroCNAB& r) {
        segmentos << r.Texto();
        ++fpQtdRegsLote;
    };
    TRegistroCNAB p = segmento(u"SegmentoPCresol");
    // Without protest days the pair is code 3 with "00"; a negative discount is clamped to zero.
    p.Campo(u"conta.dv", conta)
        .Campo(u"titulo.nosso_numero", campoNosso)
        .Campo(u"titulo.carteira", t.Carteira().left(1))
        .Campo(u"boleto.emissao", EmissaoCresol240(c.ResponEmissao))
        .Campo(u"boleto.distribuicao", t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s)
        .Campo(u"titulo.especie",
               OcorrenciasBradesco::Especie(u"cresol", u"Especies240", t.EspecieDoc, u"99"_s))
        .Campo(u"titulo.aceite", t.Aceite == atSim ? u"A"_s : u"N"_s)
        .Campo(u"juros.codigo", t.CodigoMora().isEmpty() ? u"0"_s : t.CodigoMora().left(1))
        .Data(u"juros.data", mora ? t.DataMoraJuros : QDate())
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.codigo", TipoDescontoToString(t.TipoDesconto))
        .Data(u"desconto.data", desconto ? t.DataDesconto : QDate())
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"protesto.codigo", protesto ? u"1"_s : u"3"_s)
        .Campo(u"protesto.dias", dias);
    anexar(p);
    anexar(segmento(u"SegmentoQCresol")
               .Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica ? u"1"_s : u"2"_s)
               .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento));

    // Segment R is optional: a title with no second or third discount and no fine takes two
    // records. When only one of the three applies, the others are filled with a null date or a
    // zero value.
    const bool d2 = t.TipoDesconto2 != tdNaoConcederDesconto;
    const bool d3 = t.TipoDesconto3 != tdNaoConcederDesconto;
    if (d2 || d3 || t.PercentualMulta > 0)
        anexar(segmento(u"SegmentoRCresol")
                   .Campo(u"desconto2.codigo", TipoDescontoToString(t.TipoDesconto2))
                   .Data(u"desconto2.data", d2 ? t.DataDesconto2 : QDate())
                   .Valor(u"desconto2.valor", d2 ? qMax(t.ValorDesconto2, 0.0) : 0.0)
                   .Campo(u"desconto3.codigo", TipoDescontoToString(t.TipoDesconto3))
                   .Data(u"desconto3.data", d3 ? t.DataDesconto3 : QDate())
                   .Valor(u"desconto3.valor", d3 ? qMax(t.ValorDesconto3, 0.0) : 0.0)
                   .Campo(u"multa.codigo", CodigoMultaRemessa(ATitulo))
                   .Campo(u"multa.data", DataMultaFormatada(ATitulo, u"ddmmyyyy"_s))
                   .Valor(u"multa.valor", qMax(t.PercentualMulta, 0.0)));
    // The break stands between segments only; none follows the last one.
    return segmentos.join(u"\r\n"_s);
}

QList<const TDescricaoRegistro*> TVizeBancoCresol::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"cresol", u"Cresol");
}

} // namespace qelt::collection
