// Banco da Amazônia CNAB 240 remittance: file and lot headers, segments P, Q and R for
// every title, lot and file trailers.
#include "collection/DescricoesBase.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

using F = TFormatoCampo;

const TDescricaoRegistro& HeaderArquivoAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 header de arquivo"_s, 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{1, 3, F::K, "banco", "003"},
             {58, 58, F::A, "dígito da agência"},
             {103, 132, F::K, "nome do banco", "BANCO DA AMAZONIA             "},
             {164, 166, F::K, "versão", "090"},
             {172, 191, F::B},
             {192, 211, F::A, "ambiente"},
             {212, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& HeaderLoteAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 header de lote"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{1, 3, F::K, "banco", "003"},
                                             {14, 16, F::K, "versão", "047"},
                                             {59, 59, F::A, "dígito da agência"}}));
    return d;
}

const TDescricaoRegistro& SegmentoPAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 segmento P"_s, 240,
        DescricoesBase::SegmentoFebraban240("P",
                                            {{23, 23, F::A, "dígito da agência"},
                                             {36, 36, F::A, "dígito da conta"},
                                             {101, 105, F::N, "agência cobradora"},
                                             {106, 106, F::A, "dígito da agência cobradora"},
                                             {222, 223, F::A, "prazo de protesto"},
                                             {225, 227, F::A, "prazo de baixa"}},
                                            "003"));
    return d;
}

const TDescricaoRegistro& SegmentoQAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 segmento Q"_s, 240,
        DescricoesBase::SegmentoFebraban240("Q",
                                            {{129, 136, F::D, "CEP"},
                                             {154, 154, F::K, "tipo de inscrição do avalista", "0"},
                                             {155, 169, F::K, "avalista", "000000000000000"},
                                             {170, 209, F::B},
                                             {213, 232, F::B},
                                             {233, 240, F::B}},
                                            "003"));
    return d;
}

const TDescricaoRegistro& SegmentoRAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 segmento R"_s, 240,
        DescricoesBase::SegmentoFebraban240("R",
                                            {{19, 26, F::K, "data do desconto 2", "00000000"},
                                             {27, 41, F::K, "valor do desconto 2", "000000000000000"},
                                             {43, 50, F::K, "data do desconto 3", "00000000"},
                                             {51, 65, F::K, "valor do desconto 3", "000000000000000"},
                                             {140, 179, F::B},
                                             {180, 199, F::B},
                                             {208, 210, F::K, "banco", "000"},
                                             {211, 215, F::K, "agência", "00000"},
                                             {216, 216, F::K, "dígito da agência", "0"},
                                             {229, 229, F::K, "dígito da conta", "0"},
                                             {230, 230, F::K, "dígito", "0"}},
                                            "003"));
    return d;
}

const TDescricaoRegistro& TrailerLoteAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 trailer de lote"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerLote,
                                            {{1, 3, F::K, "banco", "003"},
                                             {24, 29, F::K, "títulos simples", "000000"},
                                             {30, 46, F::K, "valor simples", "00000000000000000"},
                                             {47, 52, F::K, "títulos vinculados", "000000"},
                                             {53, 69, F::K, "valor vinculado", "00000000000000000"},
                                             {70, 75, F::K, "títulos caucionados", "000000"},
                                             {76, 92, F::K, "valor caucionado", "00000000000000000"},
                                             {93, 98, F::K, "títulos descontados", "000000"},
                                             {99, 115, F::K, "valor descontado", "00000000000000000"},
                                             {116, 123, F::B},
                                             {124, 240, F::B}}));
    return d;
}

const TDescricaoRegistro& TrailerArquivoAmazonia() {
    static const TDescricaoRegistro d(
        u"Banco da Amazônia 240 trailer de arquivo"_s, 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{1, 3, F::K, "banco", "003"}, {30, 35, F::A, "contas"}}));
    return d;
}

QString InscricaoAmazonia(const TVizeCedente& c) {
    return c.TipoInscricao() == pFisica ? u"1"_s : c.TipoInscricao() == pJuridica ? u"2"_s : QString();
}

QString MovimentoAmazonia(TVizeTipoOcorrencia tipo) {
    switch (tipo) {
    case toRemessaBaixar:
        return u"02"_s;
    case toRemessaConcederAbatimento:
        return u"04"_s;
    case toRemessaCancelarAbatimento:
        return u"05"_s;
    case toRemessaAlterarVencimento:
        return u"06"_s;
    case toRemessaConcederDesconto:
        return u"07"_s;
    case toRemessaCancelarDesconto:
        return u"08"_s;
    case toRemessaProtestar:
        return u"09"_s;
    case toRemessaCancelarInstrucaoProtesto:
        return u"10"_s;
    case toRemessaAlterarNomeEnderecoSacado:
        return u"12"_s;
    case toRemessaDispensarJuros:
        return u"31"_s;
    default:
        return u"01"_s;
    }
}

QString EmissaoAmazonia(TVizeResponEmissao emissao) {
    switch (emissao) {
    case tbCliEmite:
        return u"22"_s;
    case tbBancoEmite:
        return u"11"_s;
    case tbBancoReemite:
        return u"41"_s;
    case tbBancoNaoReemite:
        return u"52"_s;
    default:
        return QString(); // the bank has no code for pre-issued slips
    }
}

QString ZeroSeVazioAmazonia(const QString& texto) {
    return texto.isEmpty() ? u"0"_s : texto;
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoAmazonia::DescricoesRegistros() const {
    return {&HeaderArquivoAmazonia(), &HeaderLoteAmazonia(),  &SegmentoPAmazonia(),     &SegmentoQAmazonia(),
            &SegmentoRAmazonia(),     &TrailerLoteAmazonia(), &TrailerArquivoAmazonia()};
}

QString TVizeBancoAmazonia::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString convenio = OnlyNumber(c.Convenio);
    const QString nome = TextoSemAcento(c.Nome);
    TRegistroCNAB arquivo(HeaderArquivoAmazonia());
    arquivo << InscricaoAmazonia(c) << documento << convenio << OnlyNumber(c.Agencia())
            << ZeroSeVazioAmazonia(c.AgenciaDigito) << c.Conta() << ZeroSeVazioAmazonia(c.ContaDigito) << nome
            << hoje << agora.time().toString(u"HHmmss"_s) << NumeroRemessa
            << (VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(HeaderLoteAmazonia());
    lote << InscricaoAmazonia(c) << documento << convenio << OnlyNumber(c.Agencia())
         << ZeroSeVazioAmazonia(c.AgenciaDigito) << c.Conta() << ZeroSeVazioAmazonia(c.ContaDigito) << nome
         << NumeroRemessa << hoje;
    return arquivo.Texto() + u"\r\n"_s + lote.Texto();
}

QString TVizeBancoAmazonia::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const int q0 = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo) * 3;

    const int carteira = StrToIntDef(t.Carteira(), 0);
    const QString nossoArmazenado = OnlyNumber(t.NossoNumero());
    QString nossoNumero, digito;
    const bool carteiraDoBanco = carteira == 11 || carteira == 12 || carteira == 15 || carteira == 17 ||
                                 carteira == 31 || carteira == 51;
    if (carteiraDoBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(nossoArmazenado, 0) == 0) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = NossoNumeroFormatado(ATitulo);
        const bool semDigito =
            CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero()) == 20 || c.Convenio.size() == 7;
        digito = semDigito ? QString() : CalcularDigitoVerificador(ATitulo);
    }
    while (nossoNumero.size() > 1 && nossoNumero.startsWith(u'0'))
        nossoNumero.remove(0, 1);

    const QString movimento = MovimentoAmazonia(t.OcorrenciaOriginal.Tipo);
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "02"}, {"RC", "17"}, {"NP", "12"}, {"NS", "16"}, {"ND", "19"}, {"DS", "04"}};
    for (const auto& e : kEspecies)
        if (t.EspecieDoc == QLatin1StringView(e.sigla)) {
            t.EspecieDoc = QString::fromLatin1(e.codigo);
            break;
        }

    const QDate vencimento = t.Vencimento();
    const bool moraComData = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();
    const bool descontoComData = t.ValorDesconto > 0 && t.DataDesconto.isValid();
    const bool baixaDepois = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoDepois = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    QString codigoBaixa = u"1"_s;
    if (movimento == u"31" && baixaDepois)
        codigoBaixa = u"3"_s;
    else if (protestoDepois && !baixaDepois)
        codigoBaixa = u"2"_s;
    const QString diasBaixa = baixaDepois ? CampoZ(vencimento.daysTo(t.DataBaixa), 3) : u"000"_s;
    QString codigoProtesto = u"3"_s, diasProtesto = u"00"_s;
    if (protestoDepois) {
        const qint64 dias = vencimento.daysTo(t.DataProtesto());
        codigoProtesto = dias > 5 ? u"1"_s : u"2"_s;
        diasProtesto = CampoZ(dias, 2);
    }
    const QString valorZero = QString(15, u'0');

    TRegistroCNAB p(SegmentoPAmazonia());
    p << q0 + 1 << movimento << c.Agencia() << ZeroSeVazioAmazonia(c.AgenciaDigito) << c.Conta()
      << ZeroSeVazioAmazonia(c.ContaDigito) << nossoNumero + digito << QString::number(carteira).left(1)
      << QString::number(c.TipoDocumento == tdoTipo2 ? 2 : 1) << EmissaoAmazonia(c.ResponEmissao)
      << t.NumeroDocumento << DataCNAB(vencimento) << CampoValor(t.ValorDocumento(), 15) << c.Agencia()
      << ZeroSeVazioAmazonia(c.AgenciaDigito) << t.EspecieDoc << (t.Aceite == atSim ? u"A"_s : u"N"_s)
      << DataCNAB(t.DataDocumento) << (t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s)
      << (moraComData ? DataCNAB(t.DataMoraJuros) : u"00000000"_s)
      << (t.ValorMoraJuros > 0 ? CampoValor(t.ValorMoraJuros, 15) : valorZero)
      << (t.ValorDesconto > 0 ? (t.DataDesconto.isValid() ? u"1"_s : u"3"_s) : u"0"_s)
      << (descontoComData ? DataCNAB(t.DataDesconto) : u"00000000"_s)
      << (t.ValorDesconto > 0 ? CampoValor(t.ValorDesconto, 15) : valorZero) << CampoValor(t.ValorIOF, 15)
      << CampoValor(t.ValorAbatimento, 15) << t.SeuNumero << codigoProtesto << diasProtesto << codigoBaixa
      << diasBaixa;

    // The CEP goes as digits: typed with its hyphen it would lose its last digit to the width.
    TRegistroCNAB q(SegmentoQAmazonia());
    q << q0 + 2 << movimento << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << TextoSemAcento(s.NomeSacado) << TextoSemAcento(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
      << TextoSemAcento(s.Bairro) << OnlyNumber(s.CEP) << TextoSemAcento(s.Cidade) << TextoSemAcento(s.UF);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(SegmentoRAmazonia());
    r << q0 + 3 << movimento << (multa ? u"2"_s : u"0"_s)
      << (multa ? DataCNAB(t.DataMoraJuros) : u"00000000"_s)
      << (multa ? CampoValor(t.PercentualMulta, 15) : valorZero);

    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TVizeBancoAmazonia::GerarRegistroTrailler240(QStringList& ARemessa) {
    const int titulos = int(ARemessa.size()) - 1; // the headers' entry, then one per title
    TRegistroCNAB lote(TrailerLoteAmazonia());
    lote << qint64(3 * titulos + 2);
    TRegistroCNAB arquivo(TrailerArquivoAmazonia());
    arquivo << qint64(3 * titulos + 4) << (fpTamanhoMaximoNossoNum == 20 ? u"000003"_s : CampoB(6));
    return lote.Texto() + u"\r\n"_s + arquivo.Texto();
}

} // namespace qelt::collection
