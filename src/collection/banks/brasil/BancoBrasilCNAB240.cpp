// Banco do Brasil CNAB 240 remittance: file and lot headers, segments P, Q, R (and S
// for titles sent by e-mail), lot and file trailers.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Pairs a file version with the lot version that goes with it, so that both headers are written
// from the same row.
struct TVersaoLayout {
    int arquivo;
    int lote;
};

// The file version the bank accepts (030 unless another known one is chosen) and its lot version.
TVersaoLayout Versao(int arquivo) {
    for (const TVersaoLayout& v : TextosDados::Tabela<TVersaoLayout>(u"brasil", u"kVersoes"))
        if (v.arquivo == arquivo) return v;
    // An unknown version falls back to the first row, so the table must not be empty and its first
    // row must stay the default.
    return TextosDados::Tabela<TVersaoLayout>(u"brasil", u"kVersoes")[0];
}

// Sending by e-mail changes the code only when the bank issues or reissues; every other issuer,
// the client included, gets "22" either way.
QLatin1StringView EmissaoDistribuicao(TVizeResponEmissao emissao, bool email) {
    return emissao == tbBancoEmite        ? (email ? "13"_L1 : "11"_L1)
           : emissao == tbBancoReemite    ? (email ? "43"_L1 : "41"_L1)
           : emissao == tbBancoNaoReemite ? "52"_L1
                                          : "22"_L1;
}

// The characteristic's code of the title under its carteira (k, as a number).
QString CodigoCarteira(const TVizeTitulo& titulo, int k) {
    // Each characteristic's code, in the order of TVizeCaracTitulo.
    static constexpr char kCodigos[] = "123451117";
    // The enum value indexes the string, so reordering TVizeCaracTitulo would silently change the
    // codes. Position 0 gives '1', position 4 '5' and position 8 '7'; a value outside 0 to 8
    // counts as '1'.
    const int i = int(titulo.CaracTitulo);
    const char carac = i >= 0 && i < 9 ? kCodigos[i] : '1';
    // The characteristic's own code is sent only for the carteiras that take it, and '7'
    // otherwise. Carteira 17 sends '2' as it is but turns '1' into '7'; carteira 12 does the
    // opposite; 31 and 51 send whatever the characteristic gives.
    const bool propria = ((k == 11 || k == 12) && carac == '1') ||
                         ((k == 11 || k == 17) && carac >= '2' && carac <= '4') || k == 31 || k == 51;
    return QString(QLatin1Char(propria ? carac : '7'));
}

// Protest or negativação: its code and days, "300" for none.
QString Protesto(const TVizeTitulo& t) {
    const TVizeCodigoNegativacao n = t.CodigoNegativacao;
    int dias = t.DiasDeProtesto();
    if (n == cnNegativar) dias = t.DiasDeNegativacao();
    // Without an explicit choice in the title, the kind of protest days decides between '1' and
    // '2'. Protest after 5 working days gives "205", negativação after 10 days "810"; zero days
    // give "300" whatever the code.
    const char codigo = n == cnProtestarCorrido ? '1'
                        : n == cnProtestarUteis ? '2'
                        : n == cnNaoProtestar   ? '3'
                        : n == cnNegativar      ? '8'
                                                : (t.TipoDiasProtesto() == diUteis ? '2' : '1');
    return codigo != '3' && dias > 0 ? QLatin1Char(codigo) + CampoZ(dias, 2).left(2) : u"300"_s;
}

} // namespace

// An empty list counts as blank, and segment R relies on that: it calls front() on the messages
// only when this is false.
bool TVizeBancoBrasil::SoBrancos(const QStringList& textos) {
    for (const QString& texto : textos)
        for (const QChar c : texto)
            if (!c.isSpace()) return false;
    return true;
}

QString TVizeBancoBrasil::NossoNumeroDaRemessa(TVizeTitulo& titulo) {
    QString nosso = titulo.NossoNumeroArmazenado();
    // Any digit but zero (nearly every title): as stored, without asking the bank its size.
    for (const QChar c : std::as_const(nosso))
        if (c != u'0') return nosso;
    // An empty number stays empty; only a stored number made up of zeros is asked for again
    // through NossoNumero().
    return nosso.isEmpty() ? nosso : titulo.NossoNumero();
}

// Starts a remittance: it resets the counters that GerarRegistroTransacao240 advances for each
// title and GerarRegistroTrailler240 reads at the end, so the three must run in that order. File
// and lot headers come back together in one string.
QString TVizeBancoBrasil::GerarRegistroHeader240(int NumeroRemessa) {
    fQtMsg = 0; // a remittance left half-built must not shift the next one's numbering
    fSequencia = 0;
    const TVizeBoleto& boleto = VIZeBoleto();
    const TVizeCedente& c = Cedente();
    const TVersaoLayout versao = Versao(fpLayoutVersaoArquivo);
    // The first title's carteira stands for the whole file in both headers; with no titles it is
    // left empty.
    const QString carteira =
        boleto.ListadeBoletos().Count() > 0 ? boleto.ListadeBoletos()[0]->Carteira() : QString();
    const auto cabecalho = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(nullptr, NumeroRemessa));
        r.Campo(u"cedente.tipo_inscricao", c.TipoInscricao() == pJuridica ? u"2"_s : u"1"_s)
            .Campo(u"cedente.convenio", ConvenioCedente())
            .Campo(u"carteira", carteira)
            .Campo(u"cedente.modalidade", QString(c.Modalidade).remove(u' '));
        return r;
    };

    TRegistroCNAB arquivo = cabecalho(u"HeaderArquivo240");
    arquivo.Campo(u"banco.nome", fpNome.toUpper())
        .Campo(u"arquivo.versao", versao.arquivo)
        .Campo(u"identificacao_teste", versao.arquivo == 30 ? u"CSP000"_s : QString());
    TRegistroCNAB lote = cabecalho(u"HeaderLote240");
    lote.Campo(u"lote.versao", versao.lote).Campo(u"teste", boleto.Homologacao ? u"TS"_s : QString());
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoBrasil::NossoNumero240(TVizeTitulo& t) {
    // The bank numbers the titles it issues itself.
    const int carteira = StrToIntDef(t.Carteira(), 0);
    const bool carteiraBanco = carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 ||
                               carteira == 15 || carteira == 17;
    const QString nosso = NossoNumeroDaRemessa(t);
    // The bank numbers the title only if all three hold: one of its carteiras, an issuer other
    // than the client, and a number that is empty or zero. The field then gets 20 zeros and a
    // blank where the digit would be. A title already numbered keeps its number.
    if (carteiraBanco && Cedente().ResponEmissao != tbCliEmite && StrToInt64Def(nosso, 0) == 0)
        return QString(20, u'0') + u' ';
    const QString convenio = ConvenioCedente();
    const int maximo = CalcularTamMaximoNossoNumero(t.Carteira(), nosso);
    const QString completo = NossoNumeroCompleto(convenio, nosso, t.Carteira(), maximo);
    // The 17-digit forms go without a check digit. An 11-digit number gets it appended with no
    // hyphen, so 12345600007 becomes 123456000076.
    if (convenio.size() == 7 || (convenio.size() == 6 && maximo == 17)) return completo;
    return completo + QChar(DigitoNossoNumero(completo));
}

// The kind's abbreviation becomes its code and an empty interest code the one of the title's
// interest, in the title, as the bank's files always had them.
QString TVizeBancoBrasil::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // Raising at this point leaves the title unchanged and uses up no sequence number.
    const QString nossoNumero = NossoNumero240(t); // first: it may raise
    const QString movimento =
        TextosDados::CodigoDoTipo(u"brasil", u"kMovimentos240", t.OcorrenciaOriginal.Tipo, u"01");
    // The kind's code in place of its abbreviation; a code or an unknown kind stays as it is.
    if (const char* especie = CodigoEspecie(u"kEspecies240", t.EspecieDoc))
        t.EspecieDoc = QString::fromUtf8(especie);
    const bool email = t.CarteiraEnvio == tceBancoEmail;
    // Only an empty code is filled in, from the interest value: "1" when there is interest, "3"
    // when there is none. A code already set in the title is kept.
    if (t.CodigoMora().isEmpty()) t.SetCodigoMora(t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);

    const bool comDesconto = t.ValorDesconto > 0 && t.DataDesconto.isValid();
    // A discount with a date is "2" for a percentage and "1" otherwise; a value without a valid
    // date is "3", and no discount is "0". Segment R reuses this code for the second and third
    // discounts.
    const QString desconto = comDesconto ? (t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s)
                                         : (t.ValorDesconto > 0 ? u"3"_s : u"0"_s);
    QString diasBaixa = u"   "_s;
    if (movimento == "01"_L1) {
        // The later of the two dates counts, and an invalid date compares lower than a valid one.
        // A title due on 10 March with a limit of 9 April gives "030"; without a limit after the
        // due date it is "000". Movements other than "01" keep three blanks.
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        diasBaixa =
            limite.isValid() && limite > t.Vencimento() ? CampoZ(t.Vencimento().daysTo(limite), 3) : u"000"_s;
    }
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const bool multa = t.PercentualMulta > 0;

    auto valor = [](double v) { return TValorCNAB{v > 0 ? v : 0, 15}; };
    auto data = [](bool escrita, const QDate& d) { return escrita ? d : QDate(); };
    // Each call takes the next number in the lot, so segments must be created in the order they
    // are written. The first title gets 1 to 3 for P, Q and R, and the next starts at 4, or at 5
    // when the first also had an S.
    auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(&t));
        r.Campo(u"lote.sequencia", ++fSequencia).Campo(u"movimento", movimento);
        return r;
    };

    TRegistroCNAB p = segmento(u"SegmentoP");
    p.Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.carteira", CodigoCarteira(t, StrToIntDef(t.Carteira(), 0)))
        .Campo(u"titulo.tipo_documento", TipoDocumentoCedenteRemessa())
        .Campo(u"titulo.emissao_distribuicao", EmissaoDistribuicao(c.ResponEmissao, email))
        .Campo(u"titulo.especie", t.EspecieDoc)
        .Campo(u"juros.codigo", Aparado(t.CodigoMora()))
        .Data(u"juros.data", data(t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid(), t.DataMoraJuros))
        .Campo(u"juros.valor", valor(t.ValorMoraJuros))
        .Campo(u"desconto.codigo", desconto)
        .Campo(u"desconto.valor", valor(t.ValorDesconto))
        .Campo(u"protesto", Protesto(t))
        .Campo(u"baixa.dias", diasBaixa);

    TRegistroCNAB q = segmento(u"SegmentoQ");
    // For the guarantor, a legal person is "2" even without a document; otherwise an empty
    // document gives "0", meaning no guarantor, and a filled one "1".
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"avalista.tipo_inscricao",
               a.Pessoa == pJuridica ? u"2"_s : (Aparado(a.CNPJCPF).isEmpty() ? u"0"_s : u"1"_s));

    // A further discount's date is written only if it falls after the previous discount's date.
    // These two tests govern the dates alone, not the codes or values.
    const bool desconto2 =
        t.ValorDesconto2 > 0 && t.DataDesconto2.isValid() && t.DataDesconto2 > t.DataDesconto;
    const bool desconto3 =
        t.ValorDesconto3 > 0 && t.DataDesconto3.isValid() && t.DataDesconto3 > t.DataDesconto2;
    TRegistroCNAB r = segmento(u"SegmentoR");
    r.Campo(u"desconto2.codigo", desconto)
        .Data(u"desconto2.data", data(desconto2, t.DataDesconto2))
        .Campo(u"desconto2.valor", valor(t.ValorDesconto2))
        .Campo(u"desconto3.codigo", desconto)
        .Data(u"desconto3.data", data(desconto3, t.DataDesconto3))
        .Campo(u"desconto3.valor", valor(t.ValorDesconto3))
        .Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
        .Data(u"multa.data", data(multa, t.DataMulta))
        .Campo(u"multa.valor", valor(t.PercentualMulta))
        .Campo(u"mensagem", SoBrancos(t.Mensagem) ? QString() : t.Mensagem.front());
    if (!email) return Linhas({p.Texto(), q.Texto(), r.Texto()});

    // Counted because the trailers assume three segments per title and need the number of extra S
    // records.
    ++fQtMsg;
    return Linhas({p.Texto(), q.Texto(), r.Texto(), segmento(u"SegmentoS").Texto()});
}

QString TVizeBancoBrasil::GerarRegistroTrailler240(QStringList& ARemessa) {
    // The totals fit a list with one entry for both headers and one per title. Two titles, one of
    // them sent by e-mail, make 3 entries and 1 S segment: the lot has 9 + 1 - 1 = 9 records,
    // which are its header, 7 segments and its trailer. The file has 11, adding its own header and
    // trailer.
    const qint64 entradas = ARemessa.size();
    TRegistroCNAB lote(RegistroDaPasta(u"TrailerLote240"), Fontes());
    lote.Campo(u"lote.registros", 3 * entradas + fQtMsg - 1);
    TRegistroCNAB arquivo(RegistroDaPasta(u"TrailerArquivo240"), Fontes());
    arquivo.Campo(u"arquivo.registros", 3 * entradas + fQtMsg + 1);
    // Cleared only after both totals have used it; a second call for the same remittance would
    // leave out the S segments.
    fQtMsg = 0;
    fSequencia = 0;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection
