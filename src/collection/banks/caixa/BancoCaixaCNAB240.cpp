// Caixa Econômica Federal CNAB 240: file and lot headers, segments P, Q, R and S, the
// trailers with the lot counters, and the return reader (segments T, U and W) on the
// engine's CNAB 240 loop.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixa/BancoCaixa.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Looks the species up in the first column, ignoring case, and gives the second; a species not in
// the table goes as "99".
QString EspecieCaixa240(const QString& especie) {
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"caixa", u"kEspeciesCaixa240"))
        if (especie.compare(QLatin1StringView(l[0]), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(l[1]);
    return u"99"_s;
}

// tbBancoPreEmite has no code of its own: the slip is pre-printed by the bank, as 11.
QString EmissaoCaixa240(TVizeResponEmissao emissao) {
    return emissao == tbCliEmite          ? u"20"_s
           : emissao == tbBancoReemite    ? u"41"_s
           : emissao == tbBancoNaoReemite ? u"50"_s
                                          : u"11"_s;
}

// The message lines de to ate - 1, 40 characters each.
QString LinhasMensagemCaixa(const QStringList& mensagem, int de, int ate) {
    QString texto;
    for (int i = de; i < ate; ++i)
        texto += PadRight(mensagem.value(i), 40);
    return texto;
}

} // namespace

// Starts the lot, so it must run before the first title: the sequence numbers and totals of
// GerarRegistroTransacao240 go on from the counters cleared here.
QString TVizeCaixaEconomica::GerarRegistroHeader240(int NumeroRemessa) {
    ZerarContadores240(); // also after a remittance that failed half-way
    const TVizeCedente& c = Cedente();
    const QString codigo = FormatarCodigoBeneficiario(c);

    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivo240"), Fontes(nullptr, NumeroRemessa));
    arquivo.Campo(u"cedente.codigo", codigo);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLote240"), Fontes(nullptr, NumeroRemessa));
    // A 7-digit code does not fit the short field, which then gets six zeros; the full code goes
    // in the other field.
    lote.Campo(u"cedente.codigo", codigo)
        .Campo(u"cedente.codigo_curto", CodigoSeteDigitos() ? u"000000"_s : codigo);
    return Linhas({arquivo.Texto(), lote.Texto()});
}

// Writes one title as segments P, Q and R, plus S when there are messages, joined by CR LF. The
// values that depend on several fields are settled first, then each segment is built and appended
// in turn.
QString TVizeCaixaEconomica::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // Throws on an invalid carteira, and does so before the totals change, so a refused title is
    // not counted.
    const QString modalidade = DefineModalidade(ATitulo);
    // The modality has a field of its own, so mid(2) drops it from the 17 digits. A title still
    // without a number sends 15 zeros.
    const QString nossoNumero =
        t.NossoNumero().trimmed().isEmpty() ? QString(15, u'0') : MontarNossoNumeroCompleto(ATitulo).mid(2);
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QDate vencimento = t.Vencimento();

    // A code set on the title wins, cut to its first character, even when there is no interest.
    // Without one, "1" goes with a positive amount and "3" with none.
    const QString codigoJuros =
        !t.CodigoMora().isEmpty() ? t.CodigoMora().left(1) : (t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    // The amount is tested first, so a discount type left on a title without a discount still
    // gives "0". Types other than the percentage go as "1".
    const QString codigoDesconto =
        t.ValorDesconto <= 0 ? u"0"_s : (t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s);
    // Both the date and a positive number of days are needed; otherwise the record carries code
    // "3" and zero days.
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() > 0;
    // Only a date after the due date counts, which keeps the days positive: due on 10 March with
    // DataBaixa on 9 April gives 30.
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    // The write-off code is "2" only when protest comes after the due date and no later DataBaixa
    // is given; in the other cases it is "1".
    const bool protestoDepois = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    // The value and this count grow once per title, while fpQtdRegsLote grows once per segment.
    fpVlrRegsCobranca += t.ValorDocumento();
    ++fpQtdRegsCobranca;
    QStringList segmentos;
    // Starts a segment with the number it will have, without advancing the counter.
    const auto segmento = [&](const char16_t* chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", fpQtdRegsLote + 1).Campo(u"movimento", movimento);
        return r;
    };
    // Advances the counter, so a segment must be appended before the next is started, or both
    // would carry the same number. From a counter of 0, P, Q, R and S get 1, 2, 3 and 4.
    const auto acrescentar = [&](const TRegistroCNAB& r) {
        segmentos.append(r.Texto());
        ++fpQtdRegsLote;
    };

    // The interest date goes only with a positive amount, and negative interest or discount is
    // written as zero.
    TRegistroCNAB p = segmento(u"SegmentoP");
    p.Campo(u"cedente.codigo", FormatarCodigoBeneficiario(c))
        .Campo(u"titulo.modalidade", modalidade)
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.emissao_distribuicao", EmissaoCaixa240(c.ResponEmissao))
        .Campo(u"titulo.especie", EspecieCaixa240(t.EspecieDoc))
        .Campo(u"juros.codigo", codigoJuros)
        .Data(u"juros.data", t.ValorMoraJuros > 0 ? t.DataMoraJuros : QDate())
        .Valor(u"juros.valor", qMax(t.ValorMoraJuros, 0.0))
        .Campo(u"desconto.codigo", codigoDesconto)
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"protesto.codigo", protesto ? u"1"_s : u"3"_s)
        .Campo(u"protesto.dias", protesto ? t.DiasDeProtesto() : 0)
        .Campo(u"baixa.codigo", (!protestoDepois || baixa) ? u"1"_s : u"2"_s)
        .Campo(u"baixa.dias", baixa ? vencimento.daysTo(t.DataBaixa) : 0);
    acrescentar(p);

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    TRegistroCNAB q = segmento(u"SegmentoQ");
    // Any Pessoa other than pJuridica goes as "1". The guarantor's type counts only when there is
    // a name; without one it is "0". File version 50 wants blanks for the correspondent bank where
    // the others take zeros.
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"avalista.tipo_inscricao",
               a.NomeAvalista.isEmpty() ? u"0"_s : (a.Pessoa == pJuridica ? u"2"_s : u"1"_s))
        .Campo(u"banco_correspondente", fpLayoutVersaoArquivo == 50 ? u"   "_s : u"000"_s);
    acrescentar(q);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoR");
    // PercentualMulta holds an amount or a percentage, as MultaValorFixo tells, and is written
    // unconverted with code "1" or "2". Without a date of its own the fine starts the day after
    // the due date: due on 31 January, it runs from 1 February.
    r.Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
        .Data(u"multa.data", !multa                  ? QDate()
                             : t.DataMulta.isValid() ? t.DataMulta
                                                     : vencimento.addDays(1))
        .Valor(u"multa.valor", qMax(t.PercentualMulta, 0.0))
        .Campo(u"mensagens", LinhasMensagemCaixa(t.Mensagem, 0, 2));
    acrescentar(r);

    // Any message at all brings segment S, so a title with one or two, which already fit in
    // segment R, also gets an S with five blank lines. S takes the third to the seventh; later
    // ones are not sent.
    if (!t.Mensagem.isEmpty()) {
        TRegistroCNAB e = segmento(u"SegmentoS");
        e.Campo(u"impressao.tipo", t.Verso ? u"2"_s : u"3"_s)
            .Campo(u"mensagens", LinhasMensagemCaixa(t.Mensagem, 2, 7));
        acrescentar(e);
    }
    return segmentos.join(u"\r\n"_s);
}

QDate DataCurtaCaixa(QStringView data) {
    // Joins day and month to the last two digits of the year: "05032024" becomes "050324".
    const QString curta = data.left(4).toString().append(data.mid(6, 2));
    return curta == u"000000" ? QDate() : DataDDMMYY(curta);
}

// Reads both headers, checks that the file belongs to this beneficiary, and only then may take
// over its data. The list must hold at least the file header, which is read by index.
void TVizeCaixaEconomica::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const auto cabecalho = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader240", chave).toString();
    };
    // A file without a second line gives an empty lot line here, not an index out of range.
    const QString lote = ARetorno.value(1);
    const auto doLote = [&](QStringView chave) { return Ler(lote, u"RetornoLote240", chave); };
    const QString agencia = cabecalho(u"agencia").trimmed();
    // Version 047 has a 6-digit account and the others 5, with the check digit right after it.
    // From "1234567", 047 reads account 123456 and digit 7; the others read 12345 and 6.
    const bool conta6 = cabecalho(u"arquivo.versao") == u"047";
    const QString contaLida = cabecalho(u"conta");
    const QString conta = contaLida.left(conta6 ? 6 : 5).trimmed();
    const QString digitoConta = contaLida.mid(conta6 ? 6 : 5, 1);
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);

    // A lot without its date keeps the file header's.
    if (const QDate data = DataCurtaCaixa(doLote(u"arquivo.data")); data.isValid()) boleto.DataArquivo = data;
    if (const QDate data = DataCurtaCaixa(doLote(u"credito.data")); data.isValid())
        boleto.DataCreditoLanc = data;

    // The type also chooses which document is read below: the last 14 characters of the CNPJ field
    // or the last 11 of the CPF field.
    cedente.SetTipoInscricao(cabecalho(u"cedente.tipo_inscricao") == u"1" ? pFisica : pJuridica);
    const QString documento = cedente.TipoInscricao() == pJuridica
                                  ? doLote(u"cedente.cnpj").right(14).trimmed().toString()
                                  : doLote(u"cedente.cpf").right(11).trimmed().toString();
    // Must come before the beneficiary is overwritten below, or the check would compare the file
    // with itself. The account goes with its digit, the same form in which the beneficiary code is
    // stored.
    ValidarDadosRetorno(agencia, conta + digitoConta, documento, true);
    if (boleto.LeCedenteRetorno)
        TomarCedenteCaixa240(cedente, doLote(u"cedente.tipo_inscricao") == u"1",
                             cabecalho(u"cedente.nome").trimmed(), documento, agencia, conta, digitoConta,
                             true);
}

void TomarCedenteCaixa240(TVizeCedente& c, bool fisica, const QString& nome, const QString& documento,
                          const QString& agencia, const QString& conta, const QString& digito, bool codigo) {
    c.SetTipoInscricao(fisica ? pFisica : pJuridica);
    c.Nome = nome;
    c.SetCNPJCPF(documento);
    c.SetAgencia(agencia);
    c.SetConta(conta);
    // A fixed digit, replacing any the beneficiary had, since the agency comes without one.
    c.AgenciaDigito = u"0"_s;
    c.ContaDigito = digito;
    // Account 123456 and digit 7 give the code "1234567". Without the flag the existing code
    // stays.
    if (codigo) c.CodigoCedente = conta + digito;
}

QStringView TVizeCaixaEconomica::SeuNumeroRetorno240(const QString& ALinha) {
    // The result is a view and owns no text, so what it points into must outlive it.
    return Ler(ALinha, u"RetornoT", u"titulo.seu_numero").trimmed();
}

QStringView TVizeCaixaEconomica::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView data = Ler(ALinha, u"RetornoU", u"ocorrencia.data");
    // When the first six characters are zeros, blanks or not a number, the date is given as eight
    // zeros. The literal lives as long as the program, so a view of it can be returned.
    return StrToInt64Def(data.left(6), 0) == 0 ? u"00000000" : data;
}

QStringView TVizeCaixaEconomica::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    const int modalidade = StrToIntDef(Ler(ALinha, u"RetornoT", u"titulo.modalidade"), 0);
    // Zero or an unreadable modality clears the carteira, because ModalidadeToCarteira throws on
    // it; any other unknown modality does throw.
    ATitulo->SetCarteira(modalidade != 0 ? ModalidadeToCarteira(modalidade) : QString());
    return Ler(ALinha, u"RetornoT", u"titulo.nosso_numero");
}

void TVizeCaixaEconomica::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const auto campo = [&](QStringView chave) { return Ler(ALinha, u"RetornoT", chave).toString(); };
    // An absent date leaves the title's due date as it was.
    if (const QDate vencimento = DataCurtaCaixa(campo(u"vencimento.data")); vencimento.isValid())
        t.SetVencimento(vencimento);

    bool numerico = false;
    const int codigoPessoa = campo(u"sacado.tipo_inscricao").toInt(&numerico);
    // A field that is not a number counts as 0 and gives pOutras; a number other than 0, 1 or 2
    // leaves Pessoa unchanged.
    if (!numerico || codigoPessoa == 0)
        t.Sacado.Pessoa = pOutras;
    else if (codigoPessoa == 1)
        t.Sacado.Pessoa = pFisica;
    else if (codigoPessoa == 2)
        t.Sacado.Pessoa = pJuridica;
    t.Sacado.CNPJCPF = campo(u"sacado.documento");
    t.Sacado.NomeSacado = campo(u"sacado.nome");
    LerLiquidacaoCaixa240(*this, fpPasta, ALinha, t, campo(u"motivo"));
}

bool TVizeCaixaEconomica::LerSegmentoAdicional240(QChar segmento, const QString& ALinha,
                                                  TVizeTitulo* ATitulo) {
    return LerSegmentoWCaixa(*this, segmento, ALinha, ATitulo);
}

// The occurrence decides what the motive means: a liquidation channel, a refusal reason, or
// nothing for the occurrences not named here. The title's OcorrenciaOriginal must already be set,
// because the refusal text is looked up by its type.
void LerLiquidacaoCaixa240(TVizeBancoClass& banco, QStringView pasta, const QString& ALinha, TVizeTitulo& t,
                           const QString& motivo) {
    const auto campo = [&](QStringView chave) { return banco.Ler(ALinha, u"RetornoT", chave).toString(); };
    const auto texto = [&](QStringView tabela, int codigo) {
        return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(pasta, tabela), codigo));
    };
    const QString ocorrencia = campo(u"ocorrencia");
    const int codigo = StrToIntDef(motivo, 0);
    if (ocorrencia == u"06" || ocorrencia == u"09" || ocorrencia == u"17") {
        // The code is kept as read, with its leading zeros, while the lookup uses the number: "08"
        // is stored and 8 is searched.
        t.CodigoLiquidacao = motivo;
        t.CodigoLiquidacaoDescricao = texto(u"Canais", codigo);
        t.Liquidacao.FormaPagto = texto(u"FormasPagamento", StrToIntDef(campo(u"liquidacao.forma"), 0));
    } else if ((ocorrencia == u"02" || ocorrencia == u"03" || ocorrencia == u"26" || ocorrencia == u"30") &&
               codigo != 0) {
        // Here the number is stored, so "08" becomes "8". Code and description are appended
        // together, which keeps the two lists in step, index by index.
        t.MotivoRejeicaoComando.append(QString::number(codigo));
        t.DescricaoMotivoRejeicaoComando.append(
            banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, codigo));
    }
    // The default of -1 keeps an unreadable bank apart from 0: zeros mean Caixa itself and become
    // 104, while an unreadable field stays -1.
    const int liquidante = StrToIntDef(campo(u"liquidacao.banco"), -1);
    t.Liquidacao.Banco = liquidante == 0 ? 104 : liquidante;
    t.Liquidacao.Agencia = campo(u"liquidacao.agencia");
    t.Liquidacao.Origem.clear();
}

bool LerSegmentoWCaixa(TVizeBancoClass& banco, QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    // False leaves the title untouched and tells the caller that the segment was not handled.
    if (segmento != u'W') return false;
    const QString motivo = banco.Ler(ALinha, u"RetornoW", u"motivo").toString();
    ATitulo->MotivoRejeicaoComando.append(motivo);
    // The type comes from the occurrence in this segment, not from the title, since the motive
    // belongs to that occurrence. One entry goes into each list, even for a motive without a
    // description.
    ATitulo->DescricaoMotivoRejeicaoComando.append(banco.CodMotivoRejeicaoToDescricao(
        banco.CodOcorrenciaToTipo(StrToIntDef(banco.Ler(ALinha, u"RetornoW", u"ocorrencia"), 0)),
        InteiroEstrito(motivo)));
    return true;
}

} // namespace qelt::collection
