/*
 * Unscoped one-byte enumerations that select the libraries, digest, output form, certificate kind,
 * store and protocol of the crypto facade; their enumerators land directly in the namespace, so
 * each name has to be unique across all of them.
 */
#pragma once
#include <cstdint>

// Choices of the crypto facade and its back-ends.
namespace qelt::fiscal {

enum TSSLLib : std::uint8_t { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum TSSLCryptLib : std::uint8_t { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib : std::uint8_t { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib : std::uint8_t { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TSSLTipoCertificado : std::uint8_t { tpcDesconhecido, tpcA1, tpcA3 };
// LerDigestAssinatura yields just dgstSHA1, dgstSHA256 or dgstSHA512; a signature method outside
// those three makes it throw.
enum TSSLDgst : std::uint8_t {
    dgstMD2,
    dgstMD4,
    dgstMD5,
    dgstRMD160,
    dgstSHA,
    dgstSHA1,
    dgstSHA256,
    dgstSHA512
};
enum TSSLHashOutput : std::uint8_t { outHexa, outBase64, outBinary };
enum TSSLStoreLocation : std::uint8_t {
    slMemory,
    slLocalMachine,
    slCurrentUser,
    slActiveDirectory,
    slSmartCard
};
enum TSSLType : std::uint8_t {
    LT_all,
    LT_SSLv2,
    LT_SSLv3,
    LT_TLSv1,
    LT_TLSv1_1,
    LT_TLSv1_2,
    LT_TLSv1_3,
    LT_SSHv2
};

} // namespace qelt::fiscal
