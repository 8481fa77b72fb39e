// Banco da Amazônia: nosso número by convênio and carteira, check digit, bar code, printed
// fields, remittance file name, the CNAB 240 remittance (segments P, Q and R for every
// title), the refused CNAB 400 remittance and the returns on the engine's readers: CNAB 240
// (segments T and U) and CNAB 400 in its two convênio forms.
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoAmazonia, cobBancoDaAmazonia);

namespace {

// Any kind other than a natural or a legal person leaves the field without a value.
QString InscricaoAmazonia(const TVizeCedente& c) {
    return c.TipoInscricao() == pFisica ? u"1"_s : c.TipoInscricao() == pJuridica ? u"2"_s : QString();
}

// The bank has no code for pre-issued slips.
QString EmissaoAmazonia(TVizeResponEmissao e) {
    return e == tbCliEmite          ? u"22"_s
           : e == tbBancoEmite      ? u"11"_s
           : e == tbBancoReemite    ? u"41"_s
           : e == tbBancoNaoReemite ? u"52"_s
                                    : QString();
}

// For the agency and account digits, where a cedente without a digit must still send "0".
QString ZeroSeVazioAmazonia(const QString& texto) {
    return texto.isEmpty() ? u"0"_s : texto;
}

} // namespace

// The settings of the 240 reader are fixed here, before any return can be read. The base reader
// works from them, so this class overrides only the header and the place of the nosso número.
TVizeBancoAmazonia::TVizeBancoAmazonia(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"amazonia") {
    fpLeitura240.motivoZeroConta = true;
    fpLeitura240.segmentosU = u"U"_s;
    fpLeitura240.tamanhoNossoNumero = 20;
}

// Only the CNAB 400 remittance has a message of its own; the other variants keep the base class's
// wording.
QString TVizeBancoAmazonia::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa400 ? u"CNAB 400 não implementado."_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

// The width of the nosso número and the bar code both depend on the convênio. Fetching it through
// here stops them with a clear message instead of letting them work with an empty value.
QString TVizeBancoAmazonia::ConvenioExigido() const {
    const QString& convenio = Cedente().Convenio;
    if (convenio.isEmpty())
        throw qelt::Exception(u"Banco da Amazonia requer que o número do convênio seja informado."_s);
    return convenio;
}

int TVizeBancoAmazonia::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&,
                                                     const QString&) {
    // Fetched before the carteira is looked at, so a missing convênio throws even for carteira
    // 001, whose width does not depend on it. Carteira 001 gives 20; otherwise a convênio of up to
    // four characters gives 16 and a longer one 10, so "1234" with carteira 11 gives 16 and
    // "123456" gives 10.
    const QString convenio = ConvenioExigido();
    int largura = Carteira == u"001" ? 20 : 10;
    if (convenio.trimmed().size() <= 4 && largura != 20) largura = 16;
    return largura;
}

QString TVizeBancoAmazonia::NossoNumeroFormatado(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    const int largura = CalcularTamMaximoNossoNumero(ATitulo->Carteira(), nosso);
    // Carteira 001 keeps the number at the left and fills up with blanks; the others keep it at
    // the right behind zeros. Number 123 at width 10 becomes "0000000123".
    return ATitulo->Carteira() == u"001" ? PadRight(nosso, largura, u' ') : PadLeft(nosso, largura, u'0');
}

// Modulo 11 over the padded number. The padding side matters, because the weights belong to
// positions counted from the left: zeros put in front push the digits on to other weights. The
// width is the field kept by the base class, not the result of CalcularTamMaximoNossoNumero.
QString TVizeBancoAmazonia::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString digitos = OnlyNumber(ATitulo->NossoNumero());
    const QString d = ATitulo->Carteira() == u"001" ? PadRight(digitos, fpTamanhoMaximoNossoNum, u' ')
                                                    : PadLeft(digitos, fpTamanhoMaximoNossoNum, u'0');
    // Only the first eleven positions count; a blank or a position past the end counts 0.
    static const int kPesos[11] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < 11 && i < d.size(); ++i) {
        // digitValue gives -1 for a character that is not a digit, so the test keeps the blanks of
        // carteira 001 from lowering the sum.
        const int digito = d[i].digitValue();
        if (digito > 0) soma += digito * kPesos[i];
    }
    // Remainder 1 would give 10, which doesn't fit one position, hence the "X"; remainders 2 to 10
    // give 9 down to 1. For the positions 12345678901 the sum is 252, the remainder 10 and the
    // digit 1.
    const int resto = soma % 11;
    return resto == 0 ? u"0"_s : resto == 1 ? u"X"_s : QString::number(11 - resto);
}

QString TVizeBancoAmazonia::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString formatado = NossoNumeroFormatado(ATitulo);
    // The digit is printed only for a convênio of exactly four characters outside carteira 001,
    // after a dot. In the other cases the number stands alone.
    if (Cedente().Convenio.size() == 4 && ATitulo->Carteira() != u"001")
        return formatado + u'.' + CalcularDigitoVerificador(ATitulo);
    return formatado;
}

QString TVizeBancoAmazonia::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // The account is printed as a number and loses its leading zeros: agency 123 with digit 4 and
    // account 000567 with digit 8 print as "123-4 / 567-8".
    return c.Agencia() + u'-' + c.AgenciaDigito + u" / "_s + QString::number(StrToInt64Def(c.Conta(), 0)) +
           u'-' + c.ContaDigito;
}

// Puts together 43 positions without the general digit: 18 in front, made of the fixed 4, the due
// date factor 4 and the value 10, and then 25 of free field. The digit is worked out over these
// and inserted last.
QString TVizeBancoAmazonia::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString inicio = u"0039"_s + PadLeft(FatorVencimentoCodigoBarras(ATitulo->Vencimento()), 4, u'0') +
                           CampoValor(ATitulo->ValorDocumento(), 10);
    const QString digitos = OnlyNumber(ATitulo->NossoNumero());
    QString campoLivre;
    // After the agency and its digit come 7 positions of number, 6 of due date and 8 zeros, 21 in
    // all. The agency is not padded here, so it must have three characters and its digit one to
    // reach 25.
    if (ATitulo->Carteira() == u"001") {
        campoLivre = c.Agencia() + c.AgenciaDigito + PadLeft(digitos.right(7), 7, u'0') +
                     DataCNAB(ATitulo->Vencimento(), u"ddmmyy"_s) + u"00000000"_s;
    } else {
        // The parts around the number take 3, 1, 4 and 1 positions, so the field reaches 25 when
        // the number is 16 wide.
        campoLivre = PadLeft(OnlyNumber(c.Agencia()), 3, u'0') +
                     PadLeft(OnlyNumber(c.AgenciaDigito), 1, u'0') +
                     PadLeft(OnlyNumber(ConvenioExigido()), 4, u'0') +
                     PadLeft(digitos, fpTamanhoMaximoNossoNum, u'0') + u'8';
    }
    const QString base = inicio + campoLivre;
    // The digit goes in as the fifth position and makes 44. The first four are written again, so
    // mid(4) takes base from just behind them.
    return u"0039"_s + DigitoGeralCodigoBarras(base) + base.mid(4);
}

QString TVizeBancoAmazonia::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    // A cedente code of 1234 gives VAN_AMZyyyymmdd0000001234_CNAB240REM, with the current day in
    // place of the letters. Any layout other than c400 takes the 240 ending.
    const QString raiz = u"VAN_AMZ"_s + FormatarData(AgoraBoleto().date(), u"yyyymmdd"_s) +
                         PadLeft(Cedente().CodigoCedente, 10, u'0') +
                         (boleto.LayoutRemessa == c400 ? u"_CNAB400REM"_s : u"_CNAB240REM"_s);
    // The extension is the number tried, at three digits, which is why the range ends at 999. The
    // lambda holds raiz by reference and may be used only during this call.
    return Comum::ArquivoRemessaLivre(boleto, 1, 999, [&](int n) { return raiz + u'.' + CampoZ(n, 3); });
}

// Needs at least one line in ARetorno. Depending on LeCedenteRetorno, the header either fills the
// cedente or is checked against the one already set.
void TVizeBancoAmazonia::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    const QString documento = OnlyNumber(ler(u"cedente.documento"));
    QString codigo = ler(u"cedente.convenio");
    // Drops leading zeros but keeps the last character, so "000012345" becomes "12345" and "0000"
    // becomes "0".
    while (codigo.size() > 1 && codigo.startsWith(u'0'))
        codigo.remove(0, 1);
    codigo = codigo.trimmed();

    // Runs before any field is changed, so a file of another cedente leaves the current one as it
    // was. When the cedente is read from the file there is nothing to compare with.
    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(c.CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    if (boleto.LeCedenteRetorno) {
        c.Nome = ler(u"cedente.nome").trimmed();
        c.SetCNPJCPF(documento);
        c.Convenio = codigo;
        c.SetAgencia(ler(u"agencia").trimmed());
        c.AgenciaDigito = ler(u"agencia.dv").trimmed();
        c.SetConta(ler(u"conta").trimmed());
        c.ContaDigito = ler(u"conta.dv").trimmed();
    }
    // Set in both modes, even when the rest of the cedente is not taken from the file. Anything
    // but 1, an unreadable value included, counts as a legal person.
    c.SetTipoInscricao(StrToIntDef(ler(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
}

QStringView TVizeBancoAmazonia::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    // Only the start comes from the table and moves for a convênio of six characters; the width is
    // the class's own. The view returned points into ALinha and must not outlive it.
    const TPosicao nosso =
        Posicao(u"RetornoT",
                Cedente().Convenio.size() == 6 ? u"titulo.nosso_numero.convenio6" : u"titulo.nosso_numero");
    return CopyView(ALinha, nosso.pos, fpTamanhoMaximoNossoNum);
}

// The reader's positions for a six- or seven-digit convênio.
void TVizeBancoAmazonia::LerRetorno400(QStringList& ARetorno) {
    // Everything shorter than seven characters, an empty convênio too, takes the six-digit form.
    const bool convenio7 = Cedente().Convenio.trimmed().size() >= 7;
    TLeitura400 l = LeituraDaTabela400();
    // The variant travels with the reader's settings to LerDetalheRetorno400, which uses it to
    // pick positions and formats without looking at the convênio again.
    l.variante = convenio7 ? 7 : 6;
    l.tiposDetalhe = convenio7 ? u"71"_s : u"1"_s;
    // Only the fields that move in the longer form are replaced; the others keep the positions
    // LeituraDaTabela400 gave.
    if (convenio7) {
        l.seuNumero = Posicao(u"Retorno400Convenio7", u"titulo.seu_numero");
        l.nossoNumero = Posicao(u"Retorno400Convenio7", u"titulo.nosso_numero");
        l.convenio = Posicao(u"RetornoHeader400", u"cedente.convenio7");
    }
    l.tamanhoNossoNumero = convenio7 ? 20 : 11;
    LerRetorno400Com(ARetorno, l);
}

void TVizeBancoAmazonia::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const bool convenio7 = leitura.variante == 7;
    const QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    // An unreadable occurrence becomes 0, which lies outside both ranges below, so the title gets
    // neither a settlement code nor a motive. The ranges overlap: 6 sets both, 15 only the
    // settlement and 2 only the motive.
    const int codigo = StrToIntDef(ocorrencia, 0);
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        // The seven-digit form keeps the text of the line, "06", while the other stores the bare
        // number, "6". The description that follows comes from OcorrenciaOriginal, which must be
        // filled before this method runs.
        t.CodigoLiquidacao = convenio7 ? ocorrencia : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
    if (codigo >= 2 && codigo <= 10) {
        const QString motivo =
            Ler(ALinha, convenio7 ? u"Retorno400Convenio7" : u"Retorno400", u"motivo").toString();
        const int numero = convenio7 ? StrToIntDef(motivo, 0) : InteiroEstrito(motivo);
        AdicionarMotivo(t, motivo, numero);
    }
}

QString TVizeBancoAmazonia::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    // Fills the fields common to both headers, so the file and the lot cannot differ in them.
    const auto cedente = [&](TRegistroCNAB& r) -> TRegistroCNAB& {
        return r.Campo(u"cedente.tipo_inscricao", InscricaoAmazonia(c))
            .Campo(u"cedente.convenio", OnlyNumber(c.Convenio))
            .Campo(u"agencia.dv", ZeroSeVazioAmazonia(c.AgenciaDigito))
            .Campo(u"conta.dv", ZeroSeVazioAmazonia(c.ContaDigito))
            .Campo(u"cedente.nome", TextoSemAcento(c.Nome));
    };
    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivoAmazonia"), Fontes(nullptr, NumeroRemessa));
    cedente(arquivo);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLoteAmazonia"), Fontes(nullptr, NumeroRemessa));
    cedente(lote);
    // Both headers go back as one string and so make one entry of the remittance, which the
    // trailer's count of titles relies on.
    return Linhas({arquivo.Texto(), lote.Texto()});
}

// Returns segments P, Q and R of one title as a single entry. The trailer counts three records per
// entry, so a segment added or left out here has to be followed there and in the numbering below.
QString TVizeBancoAmazonia::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;

    const int carteira = StrToIntDef(t.Carteira(), 0);
    const QString nossoArmazenado = OnlyNumber(t.NossoNumero());
    QString nossoNumero, digito;
    const bool carteiraDoBanco = carteira == 11 || carteira == 12 || carteira == 15 || carteira == 17 ||
                                 carteira == 31 || carteira == 51;
    // The bank assigns the number only if the carteira is one of these, the cedente does not issue
    // the slip and the title has no number yet; an empty one counts as zero. The loop further down
    // reduces the twenty zeros to one, and with the blank digit the field receives "0 ".
    if (carteiraDoBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(nossoArmazenado, 0) == 0) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = NossoNumeroFormatado(ATitulo);
        // A number of width 20 or a convênio of seven characters goes without a digit, so nothing
        // is added to it.
        const bool semDigito =
            CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero()) == 20 || c.Convenio.size() == 7;
        digito = semDigito ? QString() : CalcularDigitoVerificador(ATitulo);
    }
    // Comes after the digit is worked out, which needs the full number. It leaves at least one
    // character: "0000000123" becomes "123".
    while (nossoNumero.size() > 1 && nossoNumero.startsWith(u'0'))
        nossoNumero.remove(0, 1);

    const QString movimento =
        TextosDados::CodigoDoTipo(u"amazonia", u"MovimentoAmazonia", t.OcorrenciaOriginal.Tipo, u"01");
    // Each segment numbered in the lot, with the title's movement.
    int sequencia = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo) * 3;
    // Each call takes the next number, so the segments must be created in the order they are
    // written. Every title owns three: the first gets 1 to 3, the second, at index 1, starts from
    // 3 and gets 4 to 6.
    const auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", ++sequencia).Campo(u"movimento", movimento);
        return r;
    };
    // Writes the bank's code back into the title, so the change lasts beyond this method. A
    // species without an entry stays as it was.
    if (const char* especie = TextosDados::TextoDoCodigo(u"amazonia", u"Especies240", t.EspecieDoc))
        t.EspecieDoc = QString::fromUtf8(especie);

    const QDate vencimento = t.Vencimento();
    // A date is sent only together with a positive value; otherwise the field gets a null date.
    const bool moraComData = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();
    const bool descontoComData = t.ValorDesconto > 0 && t.DataDesconto.isValid();
    // Strictly after the due date: a write-off or protest on the day itself counts as none, so the
    // day counts below start at 1.
    const bool baixaDepois = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoDepois = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    QString codigoBaixa = u"1"_s;
    // A write-off after the due date is coded "3" only under movement 31 and otherwise keeps "1".
    // It also outranks a protest, which gives "2" only when there is no such write-off.
    if (movimento == u"31" && baixaDepois)
        codigoBaixa = u"3"_s;
    else if (protestoDepois && !baixaDepois)
        codigoBaixa = u"2"_s;
    // Days from the due date: a write-off fifteen days later gives "015".
    const QString diasBaixa = baixaDepois ? CampoZ(vencimento.daysTo(t.DataBaixa), 3) : u"000"_s;
    QString codigoProtesto = u"3"_s, diasProtesto = u"00"_s;
    if (protestoDepois) {
        const qint64 dias = vencimento.daysTo(t.DataProtesto());
        // Up to five days after the due date is coded "2", beyond that "1": three days give "2"
        // and "03", seven give "1" and "07". Without a protest the pair stays "3" and "00".
        codigoProtesto = dias > 5 ? u"1"_s : u"2"_s;
        diasProtesto = CampoZ(dias, 2);
    }
    TRegistroCNAB p = segmento(u"SegmentoPAmazonia");
    // The carteira is sent as the first digit of its number, so 17 goes as "1" and 001, read as 1,
    // also as "1". Negative interest and discounts are raised to zero to agree with codes that
    // treat them as absent. A discount without a valid date is coded "3", with one "1".
    p.Campo(u"agencia.dv", ZeroSeVazioAmazonia(c.AgenciaDigito))
        .Campo(u"conta.dv", ZeroSeVazioAmazonia(c.ContaDigito))
        .Campo(u"titulo.nosso_numero", nossoNumero + digito)
        .Campo(u"titulo.carteira", QString::number(carteira).left(1))
        .Campo(u"titulo.tipo_documento", c.TipoDocumento == tdoTipo2 ? 2 : 1)
        .Campo(u"titulo.emissao_distribuicao", EmissaoAmazonia(c.ResponEmissao))
        .Campo(u"agencia_cobradora", c.Agencia())
        .Campo(u"agencia_cobradora.dv", ZeroSeVazioAmazonia(c.AgenciaDigito))
        .Campo(u"titulo.especie", t.EspecieDoc)
        .Campo(u"juros.codigo", t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s)
        .Data(u"juros.data", moraComData ? t.DataMoraJuros : QDate())
        .Valor(u"juros.valor", qMax(t.ValorMoraJuros, 0.0))
        .Campo(u"desconto.codigo",
               t.ValorDesconto > 0 ? (t.DataDesconto.isValid() ? u"1"_s : u"3"_s) : u"0"_s)
        .Data(u"desconto.data", descontoComData ? t.DataDesconto : QDate())
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"protesto.codigo", codigoProtesto)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"baixa.codigo", codigoBaixa)
        .Campo(u"baixa.dias", diasBaixa);

    TRegistroCNAB q = segmento(u"SegmentoQAmazonia");
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco", TextoSemAcento(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento))
        .Campo(u"sacado.bairro", TextoSemAcento(s.Bairro))
        .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade))
        .Campo(u"sacado.uf", TextoSemAcento(s.UF));

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoRAmazonia");
    // The field named valor carries the percentage, and the date is the one set for interest,
    // DataMoraJuros.
    r.Campo(u"multa.codigo", multa ? u"2"_s : u"0"_s)
        .Data(u"multa.data", multa ? t.DataMoraJuros : QDate())
        .Valor(u"multa.valor", multa ? t.PercentualMulta : 0.0);

    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeBancoAmazonia::GerarRegistroTrailler240(QStringList& ARemessa) {
    // Holds only while the list has the headers and the titles, so this must run before anything
    // else is appended.
    const int titulos = int(ARemessa.size()) - 1; // the headers' entry, then one per title
    TRegistroCNAB lote(RegistroDaPasta(u"TrailerLoteAmazonia"), Fontes());
    // Three segments per title plus the lot's header and trailer; the file's count below adds its
    // own two. Five titles give 17 and 19.
    lote.Campo(u"lote.registros", qint64(3 * titulos + 2));
    TRegistroCNAB arquivo(RegistroDaPasta(u"TrailerArquivoAmazonia"), Fontes());
    arquivo.Campo(u"arquivo.registros", qint64(3 * titulos + 4))
        .Campo(u"arquivo.contas", fpTamanhoMaximoNossoNum == 20 ? u"000003"_s : CampoB(6));
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection
