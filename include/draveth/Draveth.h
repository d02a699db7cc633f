/// All that a client of the engine includes.
///
/// A client describes a page as blocks (RecognizerBlock.h), says how to read them (RecognizerParams.h,
/// TextLanguage.h) and hands both to the session (RecognizerSession.h). The words arrive in the blocks' text objects
/// (BlockText.h). Failures are exceptions derived from Cvx::CException. Use the engine from one thread at a time.
#pragma once

#include <draveth/BlockImage.h>
#include <draveth/BlockText.h>
#include <draveth/CharacterRequest.h>
#include <draveth/Module.h>
#include <draveth/RecognitionCallback.h>
#include <draveth/RecognizerBlock.h>
#include <draveth/RecognizerInfo.h>
#include <draveth/RecognizerParams.h>
#include <draveth/RecognizerSession.h>
#include <draveth/RecognizerSetup.h>
#include <draveth/TextLanguage.h>
#include <draveth/UserPattern.h>
