// Sicoob CNAB 240: headers, segments P, Q, R and S, trailers with the file's total, and the
// return reader (segments T, U and W) on the engine's CNAB 240 loop.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The code of an enumerated value, one character a value in the enum's order; a value
// without a code of its own is written blank, at the field's width.
QString CodigoSicoob240(QStringView codigos, int valor) {
    // The value is used as an index: with "129", value 2 gives "9".
    return valor >= 0 && valor < codigos.size() ? codigos.mid(valor, 1).toString() : u" "_s;
}

} // namespace

// Starts a remittance and must run before the first title: it resets the state that
// GerarRegistroTransacao240 then advances. The file header and the lot header are returned
// together, as two lines of one text.
QString TVizeBancoSicoob::GerarRegistroHeader240(int NumeroRemessa) {
    // Without this reset the segments of a second remittance would go on from the numbers of the
    // previous one.
    FNumeroSequencialRegistroNoLote = 0;
    ZerarContadores240();
    const QString inscricao = CodigoSicoob240(u"12", Cedente().TipoInscricao());
    // 810 and -81 only tell this class how to treat the nosso número; the file itself declares 81
    // for them. Other versions are written as configured.
    const int versao =
        (fpLayoutVersaoArquivo == 810 || fpLayoutVersaoArquivo == -81) ? 81 : fpLayoutVersaoArquivo;

    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivo240"), Fontes(nullptr, NumeroRemessa));
    arquivo.Campo(u"cedente.tipo_inscricao", inscricao).Campo(u"arquivo.versao", versao);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLote240"), Fontes(nullptr, NumeroRemessa));
    lote.Campo(u"cedente.tipo_inscricao", inscricao);
    return Linhas({arquivo.Texto(), lote.Texto()});
}

// Writes one title as segments P, Q, R and S. It also changes the title, settling the payer's
// person type and the mora code, and both must be settled before the segments that read them are
// built.
QString TVizeBancoSicoob::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString armazenado = t.NossoNumero();
    // A number made only of zeros, or an empty one, is sent as it stands, with no check digit. Any
    // other takes its printed form without the hyphen: "0001234-5" becomes "00012345".
    const QString nossoNumero = armazenado.count(u'0') == armazenado.size()
                                    ? armazenado
                                    : QString(MontarCampoNossoNumero(ATitulo)).remove(u'-');

    // Line breaks are removed because one inside a field would split the fixed-width record.
    const QString texto = t.Mensagem.join(QString()).remove(u'\r').remove(u'\n');
    const QString movimento =
        TextosDados::CodigoDoTipo(u"sicoob", u"kComandosSicoob240", t.OcorrenciaOriginal.Tipo, u"01");
    TVizeSacado& s = t.Sacado;
    // A CPF has 11 digits and a CNPJ 14, so anything longer than 11 is a company. An empty
    // document counts as a person.
    s.Pessoa = OnlyNumber(s.CNPJCPF).size() > 11 ? pJuridica : pFisica;

    // The day type gives the first choice, 1 for calendar days, 2 for working days and 3 for
    // neither; CodigoNegativacao, when it is one of the three values tested below, overrides it.
    QString codigoProtesto =
        t.TipoDiasProtesto() == diCorridos ? u"1"_s : (t.TipoDiasProtesto() == diUteis ? u"2"_s : u"3"_s);
    if (t.CodigoNegativacao == cnProtestarCorrido || t.CodigoNegativacao == cnProtestarUteis)
        codigoProtesto = t.CodigoNegativacao == cnProtestarCorrido ? u"1"_s : u"2"_s;
    else if (t.CodigoNegativacao == cnNegativar)
        codigoProtesto = u"8"_s;
    // The days come from the field that belongs to the chosen code: negativação days for 8,
    // protest days for 1 and 2.
    const int diasProtesto = codigoProtesto == u"8"   ? t.DiasDeNegativacao()
                             : codigoProtesto != u"3" ? t.DiasDeProtesto()
                                                      : 0;
    // A code without days has no effect: code 1 with 0 days is written as 3 with 0 days.
    const bool comProtesto = codigoProtesto != u"3" && diasProtesto > 0;

    // With no interest the code is forced to 0, even over one set earlier. With interest, a code
    // already on the title is kept, and only an empty one is derived from CodigoMoraJuros.
    if (t.ValorMoraJuros <= 0)
        t.SetCodigoMora(u"0"_s);
    else if (t.CodigoMora().isEmpty())
        t.SetCodigoMora(
            t.CodigoMoraJuros == cjValorDia ? u"1"_s : (t.CodigoMoraJuros == cjTaxaMensal ? u"2"_s : u"0"_s));
    // Running count and value of the file, advanced once per title and not per segment;
    // ValorTotalDocs exposes the value.
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();

    // Each segment of the title: its place in the lot and the title's command.
    auto segmento = [&](QStringView chave) {
        // Each call takes the next number, so segments must be created in the order in which they
        // are written: the first title gets 1 to 4, the second 5 to 8.
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", ++FNumeroSequencialRegistroNoLote).Campo(u"movimento", movimento);
        return r;
    };
    // Negative amounts are written as zero.
    auto positivo = [](double v) { return qMax(v, 0.0); };

    TRegistroCNAB p = segmento(u"SegmentoP");
    // A parcela below 1 is sent as 1 and a blank modality as 02. The interest date is left null
    // when there is no interest, so that no stray date goes with a zero value.
    p.Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.parcela", qMax(t.Parcela(), 1))
        .Campo(u"cedente.modalidade", c.Modalidade.trimmed().isEmpty() ? u"02"_s : c.Modalidade.trimmed())
        .Campo(u"boleto.emissao", CodigoSicoob240(u"2134", c.ResponEmissao))
        .Campo(u"boleto.distribuicao", IdentificacaoEmissaoBoleto(ATitulo))
        .Campo(u"titulo.especie", Especie(u"Especies240", t.EspecieDoc, u"99"_s))
        .Campo(u"juros.codigo", t.CodigoMora())
        .Data(u"juros.data", t.ValorMoraJuros > 0 ? t.DataMoraJuros : QDate())
        .Valor(u"juros.valor", t.CodigoMora() != u"0" ? t.ValorMoraJuros : 0)
        .Campo(u"desconto.codigo", TipoDescontoToString(t.TipoDesconto))
        .Valor(u"desconto.valor", positivo(t.ValorDesconto))
        .Campo(u"protesto.codigo", comProtesto ? codigoProtesto : u"3"_s)
        .Campo(u"protesto.dias", comProtesto ? diasProtesto : 0)
        .Campo(u"contrato", OnlyNumber(c.Operacao));

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    TRegistroCNAB q = segmento(u"SegmentoQ");
    // Code 0 says there is no avalista; its person type is looked at only when a document is
    // filled in.
    q.Campo(u"sacado.tipo_inscricao", CodigoSicoob240(u"129", s.Pessoa))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"avalista.tipo_inscricao", a.CNPJCPF.isEmpty() ? u"0"_s : CodigoSicoob240(u"129", a.Pessoa));

    // PercentualMulta serves as both switch and value: zero or less writes code 0 and no date,
    // otherwise MultaValorFixo tells a fixed amount (1) from a percentage (2).
    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoR");
    r.Campo(u"desconto2.codigo", TipoDescontoToString(t.TipoDesconto2))
        .Data(u"desconto2.data", t.ValorDesconto2 > 0 ? t.DataDesconto2 : QDate())
        .Valor(u"desconto2.valor", positivo(t.ValorDesconto2))
        .Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
        .Data(u"multa.data", multa ? t.DataMulta : QDate())
        .Valor(u"multa.valor", positivo(t.PercentualMulta))
        .Data(u"pagamento.data_limite", t.DataLimitePagto);

    TRegistroCNAB e = segmento(u"SegmentoS");
    // The text is cut into slices of 40 for mensagem.5 to mensagem.9: k = 1 puts characters 40 to
    // 79 into mensagem.6. Slices past the end are empty, and text beyond 200 characters is not
    // sent.
    for (int k = 0; k < 5; ++k)
        e.Campo(QStringLiteral("mensagem.%1").arg(k + 5), texto.mid(40 * k, 40));
    return Linhas({p.Texto(), q.Texto(), r.Texto(), e.Texto()});
}

void TVizeBancoSicoob::LerRetorno240(QStringList& ARetorno) {
    // The guard needs a name to live until the method returns; as a temporary it would restore the
    // version before the base loop reads a single title.
    const auto versao = VersaoDeLeitura();
    TVizeBancoClass::LerRetorno240(ARetorno);
}

// Either adopts the cedente found in the file, when LeCedenteRetorno is set, or checks that the
// file belongs to the configured one and throws on the first difference.
void TVizeBancoSicoob::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    // value(1) yields an empty line when the file has no lot header, whereas ARetorno[0] requires
    // at least one line.
    const QString lote = ARetorno.value(1);
    auto cabecalho = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader240", chave).toString();
    };
    auto doLote = [&](QStringView chave) { return Ler(lote, u"RetornoLote240", chave); };
    // Must come before the document is read, since the person type decides below between the 14
    // characters of a CNPJ and the 11 of a CPF.
    if (boleto.LeCedenteRetorno)
        c.SetTipoInscricao(StrToIntDef(doLote(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    const QString digitoConta = cabecalho(u"conta.dv");
    const QStringView credito = doLote(u"credito.data");
    // A blank or zero date leaves DataCreditoLanc as it was.
    if (StrToInt64Def(credito.left(6), 0) != 0) boleto.DataCreditoLanc = DataDDMMYYYY(credito.toString());
    const QString documento = c.TipoInscricao() == pJuridica
                                  ? doLote(u"cedente.documento").trimmed().right(14).toString()
                                  : doLote(u"cedente.cpf").trimmed().right(11).toString();
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        // Compared as numbers, so "0012" and "12" are the same agency. The account below is
        // compared as text together with its digit.
        if (InteiroEstrito(agencia) != InteiroEstrito(c.Agencia()))
            throw qelt::Exception(QStringLiteral("Agencia do arquivo %1 inválida, config %2")
                                      .arg(agencia, OnlyNumber(c.Agencia())));
        const QString configurada = OnlyNumber(c.Conta()) + c.ContaDigito;
        if (conta + digitoConta != configurada)
            throw qelt::Exception(
                QStringLiteral("Conta do arquivo %1 inválida, config %2").arg(conta, configurada));
    } else {
        c.Nome = cabecalho(u"cedente.nome").trimmed();
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.ContaDigito = digitoConta;
        c.CodigoCedente = conta + digitoConta;
    }
    // Runs after the comparison, which needs the account as configured. "00123" becomes "123";
    // unlike SemZerosSicoob, this loop does not keep a last zero.
    QString semZeros = boleto.LeCedenteRetorno ? conta : c.Conta();
    while (semZeros.startsWith(u'0'))
        semZeros.remove(0, 1);
    c.SetConta(semZeros);
}

QStringView TVizeBancoSicoob::SeuNumeroRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.seu_numero").trimmed();
}

QStringView TVizeBancoSicoob::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView data = Ler(ALinha, u"RetornoU", u"ocorrencia.data");
    // A blank or zeroed date becomes eight zeros, one single form of "no date". The literal has
    // static storage, so the returned view stays valid.
    return StrToInt64Def(data.left(6), 0) == 0 ? u"00000000" : data;
}

QStringView TVizeBancoSicoob::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    // The width follows the version set by VersaoDeLeitura for the duration of the reading.
    return Ler(ALinha, u"RetornoT", u"titulo.nosso_numero").left(fpLayoutVersaoArquivo == 810 ? 8 : 7);
}

void TVizeBancoSicoob::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"RetornoT", chave); };
    const QStringView vencimento = ler(u"vencimento"); // ddmmyyyy, taken as ddmmyy
    // "05032025" is read as "050325": day and month, then the last two digits of the year.
    t.SetVencimento(DataDDMMYY(vencimento.left(4).toString() + vencimento.mid(6, 2).toString()));
    const QStringView codigo = ler(u"ocorrencia");
    const QStringView motivos = ler(u"motivos");
    // For these occurrences the first motive pair is also kept as the settlement code; it still
    // goes through the motive loop below.
    if (codigo == u"06" || codigo == u"09" || codigo == u"17")
        t.CodigoLiquidacao = motivos.left(2).toString();
    const QStringView pessoa = ler(u"sacado.tipo_inscricao");
    t.Sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    // With an unknown person type the document already on the title is left alone, as there is no
    // telling which field to read.
    if (t.Sacado.Pessoa != pOutras)
        t.Sacado.CNPJCPF = ler(pessoa == u"1" ? u"sacado.cpf" : u"sacado.cnpj").toString();
    t.Sacado.NomeSacado = ler(u"sacado.nome").trimmed().toString();
    // Five motives of two digits each. A zero pair is skipped and does not end the loop, so "0003"
    // still yields motive 03.
    for (int k = 0; k < 5; ++k) {
        const int motivo = StrToIntDef(motivos.mid(2 * k, 2), 0);
        if (motivo == 0) continue;
        AdicionarMotivo(t, CampoZ(motivo, 2), motivo);
    }
}

// Segment W carries a further motive for the title; false tells the caller that the segment was
// not handled here.
bool TVizeBancoSicoob::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (segmento != u'W') return false;
    const QString motivo = Ler(ALinha, u"RetornoW", u"motivo").toString();
    // The description depends on the occurrence, which is taken from the W line itself and not
    // from the title.
    AdicionarMotivo(*ATitulo, motivo,
                    CodMotivoRejeicaoToDescricao(
                        CodOcorrenciaToTipo(StrToIntDef(Ler(ALinha, u"RetornoW", u"ocorrencia"), 0)),
                        InteiroEstrito(motivo)));
    return true;
}

} // namespace qelt::collection
