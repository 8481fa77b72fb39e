// Santander remittances: CNAB 240 (headers, segments P, Q, R, Y, S, trailers) and CNAB 400
// (header, detail 1, messages 2, PIX 8, trailer).
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/santander/BancoSantander.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString NumeroSantander(int numero, int largura) {
    return CampoZ(numero, largura);
}

QString TipoChaveSantander(TVizePIXTipoChave tipo) {
    switch (tipo) {
    case tchEmail:
        return u"4"_s;
    case tchCPF:
        return u"1"_s;
    case tchCNPJ:
        return u"2"_s;
    case tchCelular:
        return u"3"_s;
    case tchAleatoria:
        return u"5"_s;
    default:
        return u" "_s;
    }
}

QString TxIdSantander(TVizeTitulo* titulo) {
    TVizeBoletoPIXQRCode* qr = titulo->QrCode();
    return qr ? qr->txId : QString();
}

QString Data400(const QDate& data) {
    return DataCNAB(data, u"ddmmyy"_s);
}

// Dates before 2000 (the zero date included) are written as zeros.
QString Data400Desde2000(const QDate& data) {
    return data.isValid() && data >= QDate(2000, 1, 1) ? Data400(data) : u"000000"_s;
}

void ConferirLarguraSantander(const QString& registro, int largura) {
    if (registro.size() != largura)
        throw qelt::Exception(QStringLiteral("Registro Santander com %1 posições").arg(registro.size()));
}

} // namespace

QString TVizeBancoSantander::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    fSequencia240 = 0;
    fTitulos240 = 0;
    const QString hoje = DataCNAB(AgoraBoleto().date(), u"ddmmyyyy"_s);
    const QString inscricao = TipoInscricaoCedenteRemessa();
    const QString documento = CampoN(OnlyNumber(c.CNPJCPF()), 15);
    const QString transmissao = PadLeft(c.CodigoTransmissao.left(15), 15, u' ');
    QString arquivo = NumeroSantander(fpNumero, 3) + u"0000"_s + u"0"_s + CampoB(8) + inscricao + documento +
                      transmissao + CampoB(25) + CampoA(c.Nome, 30) + CampoA(fpNome, 30) + CampoB(10) +
                      u"1"_s + hoje + CampoB(6) + NumeroSantander(NumeroRemessa, 6) +
                      NumeroSantander(fpLayoutVersaoArquivo, 3) + CampoB(74);
    QString lote = NumeroSantander(fpNumero, 3) + u"0001"_s + u"1"_s + u"R"_s + u"01"_s + CampoB(2) +
                   NumeroSantander(fpLayoutVersaoLote, 3) + CampoB(1) + inscricao + documento + CampoB(20) +
                   transmissao + CampoB(5) + CampoA(c.Nome, 30) + CampoB(40) + CampoB(40) +
                   NumeroSantander(NumeroRemessa, 8) + hoje + CampoB(41);
    ConferirLarguraSantander(arquivo, 240);
    ConferirLarguraSantander(lote, 240);
    return arquivo + u"\r\n"_s + lote;
}

QString TVizeBancoSantander::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const bool registro = comando == u"01";
    const bool comPix = c.PIX.TipoChavePIX != tchNenhuma;
    fpQtdRegsLote = registro ? (t.PercentualMulta != 0 ? 4 : 3) + (comPix ? 1 : 0) : 1;
    // The running count keeps files that mix commands or fines numbered 1..n.
    auto inicio = [&](QChar segmento) {
        ++fSequencia240;
        return NumeroSantander(fpNumero, 3) + u"0001"_s + u"3"_s + NumeroSantander(fSequencia240, 5) +
               segmento + u' ' + comando;
    };

    const QString agencia = PadLeft(OnlyNumber(c.Agencia()) + c.AgenciaDigito, 5, u'0');
    const QString conta = OnlyNumber(c.Conta()).right(9) + OnlyNumber(c.ContaDigito);
    const QString conta9 = CampoA(conta.left(9), 9);
    const QString contaDv = CampoA(conta.mid(9, 1), 1);
    QString nosso = PadLeft(t.NossoNumero(), 12, u'0') + CalcularDigitoVerificador(ATitulo);
    while (nosso.startsWith(u'0'))
        nosso.remove(0, 1);
    const QString especie = DefineEspecieDoc(ATitulo);
    const QString protesto = MontarInstrucoesProtesto400(ATitulo);
    const double moraTruncada = std::trunc(t.ValorMoraJuros * std::pow(10.0, fpCasasDecimaisMoraJuros)) /
                                std::pow(10.0, fpCasasDecimaisMoraJuros);
    const QString codigoMora = moraTruncada > 0 ? CodigoMoraRemessa(ATitulo) : u"3"_s;
    const QString dataMora =
        moraTruncada > 0 ? DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s) : u"00000000"_s;
    const QString valorMora =
        codigoMora == u"2" ? FormatarValorMoraJuros(15, ATitulo) : CampoValor(t.ValorMoraJuros, 15);
    const QString diasBaixa =
        t.DataBaixa.isValid() ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 2).left(2) : u"00"_s;

    QString p = inicio(u'P') + agencia.left(4) + agencia.mid(4, 1) + conta9 + contaDv + conta9 + contaDv +
                CampoB(2) + CampoN(nosso, 13) + CodigoCaracteristicaTitulo(ATitulo) +
                DefineFormaCadastramento(ATitulo) + DefineTipoDocumento(ATitulo) + CampoB(2) +
                CampoA(t.NumeroDocumento.left(15), 15) + DataCNAB(t.Vencimento(), u"ddmmyyyy"_s) +
                CampoValor(t.ValorDocumento(), 15) + u"0000"_s + u"0"_s + CampoB(1) + CampoN(especie, 2) +
                (t.Aceite == atSim ? u"A"_s : u"N"_s) + DataCNAB(t.DataDocumento, u"ddmmyyyy"_s) +
                codigoMora + CampoN(dataMora, 8) + CampoN(valorMora, 15) + CodigoDescontoRemessa(ATitulo) +
                CampoN(DefineDataDesconto(ATitulo, u"ddmmyyyy"_s), 8) + CampoValor(t.ValorDesconto, 15) +
                CampoValor(t.ValorIOF, 15) + CampoValor(t.ValorAbatimento, 15) + CampoA(t.SeuNumero, 25) +
                CampoA(protesto, 4) + u"0"_s + CampoN(diasBaixa, 2) + u"00"_s + CampoB(11);
    ConferirLarguraSantander(p, 240);
    QString texto = p;
    if (!registro) return texto;

    const TVizeSacado& s = t.Sacado;
    const QString cep = CampoN(OnlyNumber(s.CEP), 8);
    QString q = inicio(u'Q') + CodigoInscricaoSacado(ATitulo).mid(1, 1) + CampoN(OnlyNumber(s.CNPJCPF), 15) +
                CampoA(s.NomeSacado.trimmed(), 40) +
                CampoA(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, 40) +
                CampoA(s.Bairro.trimmed(), 15) + cep.left(5) + cep.mid(5, 3) +
                CampoA(s.Cidade.trimmed(), 15) + CampoA(s.UF, 2) + CodigoInscricaoAvalista(ATitulo) +
                CampoN(OnlyNumber(s.SacadoAvalista.CNPJCPF), 15) + CampoA(s.SacadoAvalista.NomeAvalista, 40) +
                u"000000000000"_s + CampoB(19);
    ConferirLarguraSantander(q, 240);
    texto += u"\r\n"_s + q;

    if (t.PercentualMulta > 0) {
        auto desconto = [&](TVizeTipoDesconto tipo, const QDate& data, double valor) {
            const bool concede = tipo != tdNaoConcederDesconto;
            return CampoA(TipoDescontoToString(tipo), 1) +
                   (concede && data.isValid() ? DataCNAB(data, u"ddmmyyyy"_s) : u"00000000"_s) +
                   (concede && valor > 0 ? CampoValor(valor, 15) : QString(15, u'0'));
        };
        QString r = inicio(u'R') + desconto(t.TipoDesconto2, t.DataDesconto2, t.ValorDesconto2) +
                    desconto(t.TipoDesconto3, t.DataDesconto3, t.ValorDesconto3) +
                    (t.MultaValorFixo ? u"1"_s : u"2"_s) + DataCNAB(t.DataMulta, u"ddmmyyyy"_s) +
                    CampoValor(t.PercentualMulta, 15) + CampoB(10) + MontarMensagemSegmentoR(ATitulo) +
                    CampoB(61);
        ConferirLarguraSantander(r, 240);
        texto += u"\r\n"_s + r;
    }
    if (comPix) {
        QString y = inicio(u'Y') + u"03"_s + CampoB(61) + TipoChaveSantander(c.PIX.TipoChavePIX) +
                    CampoA(c.PIX.Chave, 77) + CampoA(TxIdSantander(ATitulo), 35) + CampoB(47);
        ConferirLarguraSantander(y, 240);
        texto += u"\r\n"_s + y;
    }
    QString sgm = inicio(u'S') + u"2"_s + MontarMensagemSegmentoS(ATitulo) + CampoB(22);
    ConferirLarguraSantander(sgm, 240);
    return texto + u"\r\n"_s + sgm;
}

QString TVizeBancoSantander::GerarRegistroTrailler240(QStringList&) {
    const int registros = fSequencia240;
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    fSequencia240 = 0;
    const QString lote = NumeroSantander(fpNumero, 3) + u"0001"_s + u"5"_s + CampoB(9) +
                         NumeroSantander(registros + 2, 6) + CampoB(217);
    const QString arquivo = NumeroSantander(fpNumero, 3) + u"9999"_s + u"9"_s + CampoB(9) + u"000001"_s +
                            NumeroSantander(registros + 4, 6) + CampoB(211);
    return lote + u"\r\n"_s + arquivo;
}

void TVizeBancoSantander::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    FvTotalTitulos = 0;
    const QString header = u"01REMESSA01"_s + CampoA(u"COBRANCA"_s, 15) + CampoN(c.CodigoTransmissao, 20) +
                           CampoA(c.Nome, 30) + NumeroSantander(fpNumero, 3) + CampoA(u"SANTANDER"_s, 15) +
                           Data400(AgoraBoleto().date()) + QString(16, u'0') + CampoB(275) + u"000"_s +
                           u"000001"_s;
    ConferirLarguraSantander(header, 400);
    ARemessa.append(Maiusculas(header));
}

void TVizeBancoSantander::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString carteira = DefineCodigoCarteira(ATitulo);
    FvTotalTitulos += t.ValorDocumento();
    const QString digito = CalcularDigitoVerificador(ATitulo);
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString especie = DefineEspecieDoc(ATitulo);
    const QString diasProtesto = MontarInstrucoesProtesto400(ATitulo);
    const QString inscricaoSacado = CodigoInscricaoSacado(ATitulo);
    const QString contaFim = c.Conta().right(1);
    const QString contaDv = c.ContaDigito.left(1);
    auto sequencia = [&aRemessa] { return NumeroSantander(int(aRemessa.size()) + 1, 6); };
    const bool multa = t.PercentualMulta > 0;
    const QString codigoCarteira = QString::number(StrToIntDef(carteira, 0));
    const TVizeSacado& s = t.Sacado;

    const QString detalhe =
        u"1"_s + (c.TipoInscricao() == pJuridica ? u"02"_s : u"01"_s) +
        CampoN(OnlyNumber(c.CNPJCPF()).trimmed(), 14) + PadRight(c.CodigoTransmissao.trimmed(), 20, u'0') +
        CampoA(t.SeuNumero, 25) + CampoN(PadLeft(t.NossoNumero(), 12, u'0').right(7), 7) + digito +
        Data400Desde2000(t.DataAbatimento) + CampoB(1) + (multa ? u"4"_s : u"0"_s) +
        CampoValor(t.PercentualMulta, 4) + u"00"_s + QString(13, u'0') + CampoB(4) +
        (t.DataMulta.isValid() ? Data400(t.DataMulta) : u"000000"_s) + codigoCarteira.left(1) + comando +
        CampoA(t.NumeroDocumento, 10) + Data400(t.Vencimento()) + CampoValor(t.ValorDocumento(), 13) +
        u"033"_s + (carteira == u"5" ? CampoN(OnlyNumber(c.Agencia()) + c.AgenciaDigito, 5) : u"00000"_s) +
        PadLeft(especie, 2, u' ') + u"N"_s + Data400(t.DataDocumento) + CampoN(t.Instrucao1.trimmed(), 2) +
        CampoN(t.Instrucao2.trimmed(), 2) + CampoValor(t.ValorMoraJuros, 13) +
        Data400Desde2000(t.DataDesconto) + CampoValor(t.ValorDesconto, 13) + CampoValor(t.ValorIOF, 13) +
        CampoValor(t.ValorAbatimento, 13) + inscricaoSacado + CampoN(OnlyNumber(s.CNPJCPF), 14) +
        CampoA(s.NomeSacado, 40) + CampoA(s.Logradouro + u' ' + s.Numero, 40) + CampoA(s.Bairro, 12) +
        CampoA(OnlyNumber(s.CEP), 8) + CampoA(s.Cidade, 15) + CampoA(s.UF, 2) + CampoB(30) + u" I"_s +
        CampoA(contaFim, 1) + PadLeft(contaDv, 1, u' ') + CampoB(6) + diasProtesto + CampoB(1) + sequencia();
    ConferirLarguraSantander(detalhe, 400);
    aRemessa.append(Maiusculas(detalhe));

    auto linha = [&t](int i) { return TextoSemAcento(t.Mensagem.value(i)); };
    auto mensagem = [&](int primeira) {
        const QString registro = u"2"_s + CampoB(16) + CampoN(c.CodigoTransmissao, 20) + CampoB(10) +
                                 u"01"_s + CampoA(linha(primeira), 50) + u"02"_s +
                                 CampoA(linha(primeira + 1), 50) + u"02"_s + CampoA(linha(primeira + 2), 50) +
                                 CampoB(179) + u"I"_s + CampoN(contaFim, 1) + CampoN(contaDv, 1) + CampoB(9) +
                                 sequencia();
        ConferirLarguraSantander(registro, 400);
        aRemessa.append(Maiusculas(registro));
    };
    mensagem(0);
    if (!linha(3).isEmpty() || !linha(4).isEmpty() || !linha(5).isEmpty()) mensagem(3);

    if (c.PIX.TipoChavePIX != tchNenhuma) {
        QString tipoPagamento;
        switch (t.TipoPagamento) {
        case tpAceita_Valores_entre_Minimo_Maximo:
            tipoPagamento = u"02"_s;
            break;
        case tpNao_Aceita_Valor_Divergente:
            tipoPagamento = u"03"_s;
            break;
        default:
            // Only a minimum has no code of its own: any value is accepted.
            tipoPagamento = u"01"_s;
            break;
        }
        const QString pix = u"8"_s + tipoPagamento + CampoZ(t.QtdeParcelas, 2) + u"2"_s +
                            CampoValor(t.ValorDocumento(), 13) + u"00000"_s +
                            CampoValor(t.ValorDocumento(), 13) + u"00000"_s +
                            TipoChaveSantander(c.PIX.TipoChavePIX) + CampoA(c.PIX.Chave, 77) +
                            CampoA(TxIdSantander(ATitulo), 35) + CampoB(239) + sequencia();
        ConferirLarguraSantander(pix, 400);
        aRemessa.append(Maiusculas(pix));
    }
}

void TVizeBancoSantander::GerarRegistroTrailler400(QStringList& ARemessa) {
    const int ultimo = StrToIntDef(CopyView(ARemessa.value(ARemessa.size() - 1), 395, 6), 0);
    const QString trailer = u"9"_s + NumeroSantander(ultimo + 1, 6) + CampoValor(FvTotalTitulos, 13) +
                            QString(374, u'0') + NumeroSantander(int(ARemessa.size()) + 1, 6);
    ConferirLarguraSantander(trailer, 400);
    ARemessa.append(trailer);
}

} // namespace qelt::collection
