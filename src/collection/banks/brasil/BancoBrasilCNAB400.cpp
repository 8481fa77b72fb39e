// Banco do Brasil CNAB 400 remittance: header, detail of type 1 (convênio up to 6
// digits) or 7 (7-digit convênio), fine record, negativação record and trailer.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"
#include "collection/banks/comum/Comum.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Instructions that carry their own protest days.
bool ProtestoComDias(const QString& instrucao) {
    // The codes are compared as numbers, so "05" and "5" both match. 06 is not in the list because
    // its days travel in a field of their own.
    static const int kCodigos[] = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    if (instrucao.isEmpty()) return false; // nearly every title
    const int codigo = StrToIntDef(instrucao, 0);
    return std::find(std::begin(kCodigos), std::end(kCodigos), codigo) != std::end(kCodigos);
}

// True when the slot is free or already holds this code, so writing the code there displaces no
// other instruction.
bool VazioOu(const QString& instrucao, QStringView codigo) {
    return instrucao.isEmpty() || instrucao == codigo;
}

// Two instruction codes of two digits each, as positions 157-160 take them ("6" -> "06").
QString Par(QStringView a, QStringView b) {
    // Short codes are padded and long ones cut, so the result has four characters: "6" with an
    // empty second code gives "0600".
    QString r;
    for (const QStringView v : {a, b})
        r += QString(qMax<qsizetype>(0, 2 - v.size()), u'0') + v.left(2).toString();
    return r;
}

struct TInstrucoes {
    QString campo; // positions 157-160
    QString dias;  // the protest days before they are written
    // Set by instruction 88; a movement 01 title then gets the negativação record after its fine
    // record.
    bool negativacao = false;
};

// Instructions 1 and 2 with the protest days; the title's instructions are left rewritten.
TInstrucoes MontarInstrucoes(TVizeTitulo& t, const QString& movimento) {
    TInstrucoes r;
    // No instruction and no protest date (nearly every title): nothing to rewrite.
    if (t.Instrucao1.isEmpty() && t.Instrucao2.isEmpty() && !t.DataProtesto().isValid()) {
        // Movement 02 leaves the days empty, which the detail pads to "00"; for other movements
        // the two blanks are written as blanks.
        r.campo = u"0000"_s;
        if (movimento != "02"_L1) r.dias = u"  "_s;
        return r;
    }
    QString i1 = t.Instrucao1.trimmed();
    QString i2 = t.Instrucao2.trimmed();
    // "00" counts as no instruction. Clearing it first keeps a title with "00" in both slots from
    // failing the equality check below.
    if (i1 == u"00") i1.clear();
    if (i2 == u"00") i2.clear();
    t.Instrucao1 = i1;
    t.Instrucao2 = i2;
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw qelt::Exception(u"A Instrução1 não pode ser igual a Instrução2."_s);

    // Changes the local copies and the title together, so a field built from i1 and i2 afterwards
    // agrees with what the title holds.
    auto semProtestoPadrao = [&] {
        if (i1 == u"06") t.Instrucao1 = i1 = u"00"_s;
        if (i2 == u"06") t.Instrucao2 = i2 = u"00"_s;
    };
    // Instruction 88 settles the field by itself and skips the date rules below: "88" with "06"
    // gives "8800".
    if (i1 == u"88" || i2 == u"88") {
        r.negativacao = true;
        semProtestoPadrao();
        r.dias = QString::number(t.DiasDeProtesto());
        r.campo = Par(i1, i2);
        return r;
    }

    r.campo = Par(i1, i2);
    const QDate vencimento = t.Vencimento();
    const QDate protesto = t.DataProtesto();
    if (protesto.isValid() && protesto > vencimento) {
        r.dias = u"  "_s;
        const qint64 n = vencimento.daysTo(protesto);
        const bool corridos = t.TipoDiasProtesto() == diCorridos;
        const qint64 d = corridos ? n : DiasUteisEntre(vencimento, protesto);
        // Three to five days have an instruction of their own; longer ones go as 06 with the days.
        const bool curto = d >= 3 && d <= 5;
        // In calendar days, a protest 4 days after the due date takes "04" and leaves the days
        // blank; one 15 days after takes "06" and writes "15".
        const QString codigo = curto ? CampoZ(d, 2) : u"06"_s;
        // The first slot is preferred, then the second; if both hold other codes the field stays
        // as the title gave it. When the code goes first and the second slot repeats it, the
        // second becomes "00": an empty slot and "05" with 5 days give "0500".
        if (VazioOu(i1, codigo))
            r.campo = Par(codigo, i2 == codigo ? QStringView(u"00") : QStringView(i2));
        else if (VazioOu(i2, codigo))
            r.campo = Par(i1, codigo);
        // The number written is the calendar count, even when the choice above was made on
        // business days.
        if (!curto) r.dias = QString::number(n);
        // The second test runs after the first and may replace its result: with both slots empty
        // and 10 calendar days, "0600" is built and then becomes "0006". A first slot that already
        // holds 06 keeps it.
        if (corridos && n >= 6 && (VazioOu(i1, u"06") || VazioOu(i2, u"06"))) {
            if (VazioOu(i1, u"06")) r.campo = Par(u"06", i2);
            if (VazioOu(i2, u"06") && i1 != u"06") r.campo = Par(i1, u"06");
            r.dias = QString::number(n);
        }
    } else {
        r.dias = movimento == "02"_L1 ? QString() : u"  "_s;
    }
    // A protest code stated by the title itself overrides what the dates produced: "10" with "06"
    // ends as "1000" and blank days.
    if (ProtestoComDias(i1) || ProtestoComDias(i2)) {
        semProtestoPadrao();
        r.dias = u"  "_s;
        r.campo = Par(i1, i2);
    }
    return r;
}

} // namespace

void TVizeBancoBrasil::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    const QString convenio = QString(c.Convenio).remove(u' ');
    // The 7-digit test must agree with the one in the detail, or the header and its details would
    // follow different layouts.
    TRegistroCNAB registro(RegistroDaPasta(convenio.size() >= 7 ? u"Header400(true)" : u"Header400(false)"),
                           Fontes(nullptr, NumeroRemessa));
    registro.Campo(u"cedente.convenio", convenio);
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoBrasil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString convenio = QString(c.Convenio).remove(u' ');
    const bool convenio7 = convenio.size() > 6;

    const int carteira = StrToIntDef(t.Carteira(), 0);
    const bool bancoNumera =
        carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite);
    // Twenty zeros and a blank digit stand when the bank assigns the number; otherwise the digit
    // is worked out from the complete number, not from the title's short one.
    QString nossoNumero = QString(20, u'0'), digito = u" "_s;
    if (!bancoNumera) {
        const QString nosso = NossoNumeroDaRemessa(t);
        nossoNumero = NossoNumeroCompleto(ConvenioCedente(), nosso, t.Carteira(),
                                          CalcularTamMaximoNossoNumero(t.Carteira(), nosso));
        digito = QChar(DigitoNossoNumero(nossoNumero));
    }

    const QString movimento =
        TextosDados::CodigoDoTipo(u"brasil", u"kMovimentos400", t.OcorrenciaOriginal.Tipo, u"01");
    const QString tipoCobranca = Comum::TipoCobranca(InteiroEstrito(t.Carteira()), c.CaracTitulo);

    // This can throw, and it runs before any line is appended, so a title refused here adds
    // nothing to aRemessa.
    const TInstrucoes instrucoes = MontarInstrucoes(t, movimento);
    QString dataDesconto = Comum::DataDescontoOuSetes(t);

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    QString observacao;
    // The title's message wins over the guarantor. The cuts make the guarantor's text fit the 40
    // positions: 21 of name, 5 of " CNPJ" and 14 digits, or 25, 4 of " CPF" and 11.
    if (!SoBrancos(t.Mensagem))
        observacao = t.Mensagem.value(0);
    else if (!Aparado(a.CNPJCPF).isEmpty())
        observacao = a.Pessoa == pJuridica ? a.NomeAvalista.left(21) + u" CNPJ"_s + a.CNPJCPF
                                           : a.NomeAvalista.left(25) + u" CPF"_s + a.CNPJCPF;

    QString diasBaixa = u"   "_s;
    if (movimento == "01"_L1 || movimento == "39"_L1) {
        // An invalid date compares lower than a valid one, so one date is enough. A limit 30 days
        // after the due date gives "030"; one on or before it leaves the blanks.
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        if (limite.isValid() && limite > t.Vencimento()) diasBaixa = CampoZ(t.Vencimento().daysTo(limite), 3);
    }
    QString campoInstrucoes = instrucoes.campo;
    if (movimento == "39"_L1) {
        t.Instrucao1 = u"00"_s;
        t.Instrucao2 = u"00"_s;
        campoInstrucoes = u"0000"_s;
        // The three days and three zeros fill the six positions of the discount date, so diasBaixa
        // must be settled before this.
        dataDesconto = diasBaixa + u"000"_s;
    }
    const QStringView dias = QStringView(instrucoes.dias).left(2);
    const QString diasEscritos = t.DiasDeNegativacao() > 0 ? CampoZ(t.DiasDeNegativacao(), 2)
                                                           : QString(2 - dias.size(), u'0') + dias.toString();

    const char* especie = CodigoEspecie(u"kEspecies400", t.EspecieDoc);
    TRegistroCNAB registro(RegistroDaPasta(convenio7 ? u"Detalhe400(true)" : u"Detalhe400(false)"),
                           Fontes(&t));
    registro.Campo(u"conta", c.Conta().right(8))
        .Campo(u"cedente.convenio", convenio.size() == 4 ? CampoN(convenio, 6) : convenio)
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"avalista.indicador", Aparado(a.CNPJCPF).isEmpty() ? u" "_s : u"A"_s)
        .Campo(u"cedente.modalidade", QString(c.Modalidade).remove(u' '))
        .Campo(u"cobranca.tipo", tipoCobranca)
        .Campo(u"movimento", movimento)
        .Campo(u"titulo.especie", QString::fromUtf8(especie ? especie : "00"))
        .Campo(u"instrucoes", campoInstrucoes)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa, u"00"))
        .Campo(u"sacado.endereco",
               Juntos(Aparado(s.Logradouro), u", ", Aparado(s.Numero), u", ", Aparado(s.Complemento)))
        .Campo(u"sacado.bairro", Aparado(s.Bairro))
        .Campo(u"sacado.cidade", Aparado(s.Cidade))
        .Campo(u"observacao", observacao)
        .Campo(u"protesto.dias", diasEscritos)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    if (!convenio7) registro.Campo(u"titulo.nosso_numero.dv", digito); // the 7-digit detail has none
    // Taken before the append, so the fine record's number follows the detail's: with only the
    // header in the list, the detail is 2 and the fine 3.
    const qsizetype antes = aRemessa.size();
    aRemessa.append(registro.TextoMaiusculo());
    if (movimento != "01"_L1) return;

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB registroMulta(RegistroDaPasta(u"Multa400"));
    // Code 9 means no fine and goes with an empty date. PercentualMulta holds the amount in both
    // other cases; the code tells a fixed value from a percentage.
    registroMulta.Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"9"_s)
        .Data(u"multa.data", multa ? t.DataMulta : QDate())
        .Valor(u"multa.valor", t.PercentualMulta)
        .Campo(u"baixa.dias", diasBaixa)
        .Campo(u"registro.sequencia", antes + 2);
    aRemessa.append(registroMulta.TextoMaiusculo());
    if (!instrucoes.negativacao) return;
    // This record has no sequence field, yet its line counts in the size of aRemessa, which
    // numbers the next title's detail.
    TRegistroCNAB negativacao(RegistroDaPasta(u"Negativacao400"));
    negativacao.Campo(u"negativacao.orgao", DoisDigitos(t.OrgaoNegativador));
    aRemessa.append(negativacao.TextoMaiusculo());
}

} // namespace qelt::collection
